#pragma once

#include <gtkmm/label.h>

#include <vector>

#include "widgets/ItemBox.h"
#include "widgets/compat/ScreenReaderMeeting.h"

namespace velmora {

// A block of a screen that a person takes in at a glance, such as a card, a metric or an empty
// state: the keyboard reaches it in one stop, and a screen reader names it by its title and reads
// the block's other texts as its description, as they read now, each its own phrase.
class Block : public ItemBox {
 public:
  Block(Gtk::Orientation orientation, int spacing);

  // Names the block after `title`, a text inside it, and describes it by every other text inside
  // it, in reading order: texts apart by commas, and the texts of a child holding several, such as
  // a row, apart from the rest as a sentence. A block whose texts are added later says so again.
  void nameAfter(Gtk::Label& title);
  void describeByTexts();
  // Reads `texts`, outside the block, after its own.
  void alsoRead(std::vector<Gtk::Label*> texts);

 protected:
  // Screen readers meet it as it joins a window, so that they read its description once.
  void root_vfunc() override;
  void unroot_vfunc() override;

 private:
  // Describes the block by its texts as they read now; returns the labels read.
  std::vector<Gtk::Label*> describe();

  Gtk::Label* title_ = nullptr;
  std::vector<Gtk::Label*> alsoRead_;
  Glib::ustring description_;
  std::vector<sigc::connection> followed_;
  compat::ScreenReaderMeeting meeting_;
};

}  // namespace velmora
