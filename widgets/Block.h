#pragma once

#include <gtkmm/label.h>

#include "widgets/ItemBox.h"

namespace velmora {

// A block of a screen that a person takes in at a glance, such as a card, a metric or an empty
// state: the keyboard reaches it in one stop, and a screen reader names it by its title and reads
// the block's other texts as its description, as they read at the time.
class Block : public ItemBox {
 public:
  Block(Gtk::Orientation orientation, int spacing);

  // Names the block after `title`, a text inside it, and describes it by every other text inside
  // it, in reading order. A block whose texts are added later says so again.
  void nameAfter(Gtk::Label& title);
  void describeByTexts();

 private:
  Gtk::Label* title_ = nullptr;
};

}  // namespace velmora
