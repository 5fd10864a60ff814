#pragma once

#include <glibmm/extraclassinit.h>
#include <gtk/gtk.h>

namespace velmora::compat {

// For a class whose only class setup is its role.
struct RoleOnly {
  static void setUp(GtkWidgetClass* /*widgetClass*/) {}
};

// A base that gives a widget class its accessible role as GTK makes the class. No gtkmm 4 release
// wraps GTK's class role setter (4.8 and 4.18 alike), so no version check fences it: it goes with
// a gtkmm that does. `More::setUp` sets up whatever else of the class gtkmm does not wrap. List it
// before the widget base, and give the derived class a type of its own
// (Glib::ObjectBase("VelmoraName")): GTK makes each type's class once, with the role of its first
// instance.
template <class More = RoleOnly>
class AccessibleRole : public Glib::ExtraClassInit {
 protected:
  // The role travels as the class data pointer's value, as GLib passes small numbers.
  explicit AccessibleRole(GtkAccessibleRole role)
      : Glib::ExtraClassInit(&initClass, GINT_TO_POINTER(role)) {}

 private:
  static void initClass(void* widgetClass, void* role) {
    auto* klass = GTK_WIDGET_CLASS(widgetClass);
    gtk_widget_class_set_accessible_role(klass,
                                         static_cast<GtkAccessibleRole>(GPOINTER_TO_INT(role)));
    More::setUp(klass);
  }
};

}  // namespace velmora::compat
