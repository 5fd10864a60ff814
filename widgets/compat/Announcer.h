#pragma once

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

namespace velmora::compat {

// Gives screen readers a short message on behalf of a widget, such as a search's result. GTK 4.14
// announces it. GTK 4.8 has no way to, but Orca speaks a change of the focused widget's
// description, so there the message becomes the widget's description until it is withdrawn.
class Announcer {
 public:
  explicit Announcer(Gtk::Widget& widget) : widget_(widget) {}

  void announce(const Glib::ustring& message);
  // The last message no longer holds: so the same message later is spoken again, and nothing
  // stale is read meanwhile.
  void withdraw();

 private:
  Gtk::Widget& widget_;
#if !GTK_CHECK_VERSION(4, 14, 0)
  bool described_ = false;
#endif
};

}  // namespace velmora::compat
