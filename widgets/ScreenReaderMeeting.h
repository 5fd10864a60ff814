#pragma once

#include <gtkmm/widget.h>

#include <functional>

namespace velmora {

// GTK 4.8 keeps a widget's accessible changes back until a screen reader first meets the widget,
// and a widget first met as it takes the keyboard sends them right after its focus, so the reader
// reads the focused item's description once for the focus and again as a change. A change of
// whether a widget can take the keyboard makes GTK meet it at once and send what it held back,
// while the widget is not the focus and no reader reads it out. Only a widget that takes the
// keyboard is met so: each one met sends its every later change over the bus.
void meetScreenReaders(Gtk::Widget& widget);

// Meets screen readers as a widget joins a window: at once in a window already realized, and as
// the window is realized in one still being built. Meeting a widget puts every accessible above it
// on the bus, the window's too; a window on the bus that is given its content then tells the
// readers of it, before GTK 4.8 says, wrongly, that it is not showing as it opens. A reader that
// has read the window by then believes that, and never announces the window.
class ScreenReaderMeeting {
 public:
  ScreenReaderMeeting() = default;
  ~ScreenReaderMeeting() { left(); }
  ScreenReaderMeeting(const ScreenReaderMeeting&) = delete;
  ScreenReaderMeeting& operator=(const ScreenReaderMeeting&) = delete;

  // From the widget's root_vfunc: `meet` meets it, or the children that take the keyboard for it.
  void joined(Gtk::Widget& widget, std::function<void()> meet);
  // From its unroot_vfunc.
  void left();

 private:
  sigc::connection windowRealized_;
};

}  // namespace velmora
