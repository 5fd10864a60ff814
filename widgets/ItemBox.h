#pragma once

#include <glibmm/extraclassinit.h>
#include <gtkmm/box.h>

namespace velmora {

// A box the keyboard focuses as a whole, as one item of a list or one block of a screen, with
// the accessible role of one. Nothing inside it takes the focus, and GTK passes over a box that
// has children. A class that derives from it names its own type.
class ItemBox : public Glib::ExtraClassInit, public Gtk::Box {
 public:
  enum class Role { listItem, gridCell, group };

 protected:
  ItemBox(Role role, Gtk::Orientation orientation, int spacing);
};

}  // namespace velmora
