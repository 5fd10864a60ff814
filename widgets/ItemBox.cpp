#include "widgets/ItemBox.h"

#include "widgets/compat/FocusFunction.h"

namespace velmora {
namespace {

constexpr GtkAccessibleRole roleOf(ItemBox::Role role) {
  switch (role) {
    case ItemBox::Role::listItem:
      return GTK_ACCESSIBLE_ROLE_LIST_ITEM;
    case ItemBox::Role::gridCell:
      return GTK_ACCESSIBLE_ROLE_GRID_CELL;
    case ItemBox::Role::group:
      break;
  }
  return GTK_ACCESSIBLE_ROLE_GROUP;
}

// Takes the focus on the way in, and lets it go on the way out; a box that does not take the
// focus passes it among its children as any box does. GTK passes over a focusable box that has
// children.
gboolean focusItem(GtkWidget* widget, GtkDirectionType direction) {
  if (!gtk_widget_get_focusable(widget)) {
    return GTK_WIDGET_CLASS(g_type_class_peek(GTK_TYPE_BOX))->focus(widget, direction);
  }
  if (gtk_widget_has_focus(widget)) return false;
  return gtk_widget_grab_focus(widget);
}

}  // namespace

void ItemFocus::setUp(GtkWidgetClass* widgetClass) {
  compat::setFocusFunction(widgetClass, focusItem);
}

ItemBox::ItemBox(Role role, Gtk::Orientation orientation, int spacing, Focus focus)
    : AccessibleRole(roleOf(role)), Gtk::Box(orientation, spacing) {
  set_focusable(focus == Focus::asOne);
}

}  // namespace velmora
