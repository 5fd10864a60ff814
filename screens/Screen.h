#pragma once

#include <gtkmm/widget.h>

namespace velmora {

class LazyList;

// What the content area shows for a section. A window builds each screen once and keeps it,
// hidden while another section is shown; it tells the screen to read the store again only when
// the store has changed and the screen is, or is about to be, in view.
class Screen {
 public:
  virtual ~Screen() = default;

  // The widget the content area holds.
  virtual Gtk::Widget& content() = 0;
  // The screen's list of the store's items, if it has one.
  virtual LazyList* list() { return nullptr; }
  // Back to the top, where a screen shown again starts; a screen that never scrolls is there.
  virtual void scrollToTop() {}
  // Names the screen and its scroll bars by `title`, the section's title above it, as a screen
  // reader reads what lies around the focus; GTK would name a scroll bar after its widget type.
  virtual void nameAfter(Gtk::Widget& /*title*/) {}
  // Reads the store again after a change; a screen that shows nothing of it ignores it.
  virtual void reload() {}
  // Lays out, while hidden, what it would first show in a content area `width` by `height`, so
  // that its first visit has little left to do; a screen of fixed blocks has nothing to lay out.
  virtual void prepare(int /*width*/, int /*height*/) {}
};

}  // namespace velmora
