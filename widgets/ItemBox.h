#pragma once

#include <gtkmm/box.h>

#include "widgets/compat/AccessibleRole.h"

namespace velmora {

// How an item box passes the keyboard focus.
struct ItemFocus {
  static void setUp(GtkWidgetClass* widgetClass);
};

// A box that is one item of a list or one block of a screen, with the accessible role of one. The
// keyboard focuses it as a whole, nothing inside it taking the focus; or, for an item holding
// controls of its own, it takes none itself and the focus goes to its controls. A class that
// derives from it names its own type.
class ItemBox : public compat::AccessibleRole<ItemFocus>, public Gtk::Box {
 public:
  enum class Role { listItem, gridCell, group };
  enum class Focus { asOne, onControls };

 protected:
  ItemBox(Role role, Gtk::Orientation orientation, int spacing, Focus focus = Focus::asOne);
};

}  // namespace velmora
