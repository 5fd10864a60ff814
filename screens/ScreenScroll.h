#pragma once

#include <gtkmm/scrolledwindow.h>

#include "screens/Screen.h"
#include "widgets/Viewport.h"

namespace velmora {

// The vertical scroll view every screen sits in, its content 22 in from every edge. It never
// scrolls sideways.
class ScreenScroll : public Gtk::ScrolledWindow, public Screen {
 public:
  ScreenScroll();

  Gtk::Widget& content() override { return *this; }
  void nameAfter(Gtk::Widget& title) override;
  void scrollToTop() override;
  void prepare(int width, int height) override;

 protected:
  // Replaces what the screen shows, keeping the scroll position where it can.
  void setContent(Gtk::Widget& content);
  // Names the screen's list by `title`, the section's title above the screen, as a screen
  // reader announces a list.
  static void labelList(Gtk::Widget& list, Gtk::Widget& title);
  // What moves with the scroll: a lazy list in the content reads the view and scrolls through it.
  Viewport& viewport() { return *viewport_; }

 private:
  Viewport* viewport_ = nullptr;
};

}  // namespace velmora
