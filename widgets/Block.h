#pragma once

#include <gtkmm/label.h>

#include <functional>
#include <vector>

#include "widgets/ItemBox.h"
#include "widgets/compat/GroupText.h"
#include "widgets/compat/ScreenReaderMeeting.h"

namespace velmora {

// A block of a screen that a person takes in at a glance, such as a card, a metric or an empty
// state: the keyboard reaches it in one stop, and a screen reader reads it by its title and then
// the block's other texts, as they read now, each its own phrase.
class Block : public ItemBox {
 public:
  Block(Gtk::Orientation orientation, int spacing);

  // Names the block after `title`, a text inside it, and reads every other text inside it after
  // the title, in reading order: texts apart by commas, and the texts of a child holding several,
  // such as a row, apart from the rest as a sentence. A block whose texts are added later says so
  // again.
  void nameAfter(Gtk::Label& title);
  void describeByTexts();
  // Makes `changes` to the texts inside the block, then reads it once as it is after them, rather
  // than once for each text changed.
  void changeTexts(const std::function<void()>& changes);
  // Reads `texts`, outside the block, after its own.
  void alsoRead(std::vector<Gtk::Label*> texts);

 protected:
  // Screen readers meet it as it joins a window, so that they read its description once.
  void root_vfunc() override;
  void unroot_vfunc() override;

 private:
  // Gives screen readers the block's texts as they read now; returns the labels read.
  std::vector<Gtk::Label*> describe();
  void stopFollowing();

  Gtk::Label* title_ = nullptr;
  std::vector<Gtk::Label*> alsoRead_;
  compat::GroupText text_;
  std::vector<sigc::connection> followed_;
  compat::ScreenReaderMeeting meeting_;
};

}  // namespace velmora
