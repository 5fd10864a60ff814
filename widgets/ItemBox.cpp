#include "widgets/ItemBox.h"

namespace velmora {
namespace {

constexpr GtkAccessibleRole listItem = GTK_ACCESSIBLE_ROLE_LIST_ITEM;
constexpr GtkAccessibleRole gridCell = GTK_ACCESSIBLE_ROLE_GRID_CELL;
constexpr GtkAccessibleRole group = GTK_ACCESSIBLE_ROLE_GROUP;

const GtkAccessibleRole* roleOf(ItemBox::Role role) {
  switch (role) {
    case ItemBox::Role::listItem:
      return &listItem;
    case ItemBox::Role::gridCell:
      return &gridCell;
    case ItemBox::Role::group:
      break;
  }
  return &group;
}

// Takes the focus on the way in, and lets it go on the way out.
gboolean focusAsOne(GtkWidget* widget, GtkDirectionType) {
  if (gtk_widget_has_focus(widget)) return false;
  return gtk_widget_grab_focus(widget);
}

void classInit(void* widgetClass, void* role) {
  auto* klass = GTK_WIDGET_CLASS(widgetClass);
  gtk_widget_class_set_accessible_role(klass, *static_cast<const GtkAccessibleRole*>(role));
  // gtkmm 4.8 does not wrap the focus virtual function.
  klass->focus = focusAsOne;
}

}  // namespace

ItemBox::ItemBox(Role role, Gtk::Orientation orientation, int spacing)
    : Glib::ExtraClassInit(classInit, const_cast<GtkAccessibleRole*>(roleOf(role))),
      Gtk::Box(orientation, spacing) {
  set_focusable(true);
}

}  // namespace velmora
