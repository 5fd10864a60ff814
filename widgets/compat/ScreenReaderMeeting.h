#pragma once

#include <gtkmm/widget.h>

#include <functional>

namespace velmora::compat {

// Meets screen readers (meetScreenReaders, EarlyAccessible.h) as a widget joins a window: at once
// in a window already realized, and as the window is realized in one still being built. Meeting a
// widget puts every accessible above it on the bus, the window's too; a window on the bus that is
// given its content then tells the readers of it, before GTK 4.8 says, wrongly, that it is not
// showing as it opens. A reader that has read the window by then believes that, and never announces
// the window.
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

}  // namespace velmora::compat
