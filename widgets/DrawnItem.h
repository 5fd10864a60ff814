#pragma once

#include <gtkmm/widget.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "widgets/DrawnText.h"
#include "widgets/compat/AccessibleRole.h"
#include "widgets/compat/ScreenReaderMeeting.h"

namespace velmora {

// An item of a list that lays out and draws its texts itself: one widget, so one node to style
// and measure and one object for screen readers, which name it after the item and read its other
// texts as its description. The list tells it where it is among the items shown, which the
// description ends with ("3 of 20", compat/ItemPlace). A class that
// derives from it names its own type.
class DrawnItem : public compat::AccessibleRole<>, public Gtk::Widget {
 public:
  enum class Role { listItem, gridCell };

  // The texts it draws, in reading order, where it draws them at its width now.
  virtual std::vector<PlacedText> placedTexts() const = 0;
  std::vector<Glib::ustring> texts() const;

  // Emitted when it is named after another item, as it shows one.
  sigc::signal<void()>& signalRenamed() { return renamed_; }

  // Its item is at `position`, counted from 0, among `count`. With `itemFollows`, the item it
  // is shown next describes it, place and all, in one change.
  void place(std::size_t position, std::size_t count, bool itemFollows = false);

 protected:
  explicit DrawnItem(Role role);

  // Names it `name` and describes it by `details`, in reading order, then by its place.
  void describe(const Glib::ustring& name, std::vector<Glib::ustring> details);
  // Draws its texts.
  void drawTexts(Gtk::Snapshot& snapshot) const;
  // Its name or description has changed, for an item that passes them on to a child.
  virtual void described(const Glib::ustring& /*name*/, const Glib::ustring& /*description*/) {}

  void root_vfunc() override;
  void unroot_vfunc() override;

 private:
  void updateDescription(bool renamed);

  Glib::ustring name_;
  std::vector<Glib::ustring> details_;
  std::size_t position_ = 0;
  std::size_t count_ = 0;
  bool placed_ = false;
  Glib::ustring description_;
  sigc::signal<void()> renamed_;
  compat::ScreenReaderMeeting meeting_;
};

}  // namespace velmora
