#include "widgets/compat/ScreenReaderMeeting.h"

#include <utility>

namespace velmora::compat {

void ScreenReaderMeeting::joined(Gtk::Widget& widget, std::function<void()> meet) {
  windowRealized_.disconnect();
  auto* window = Glib::wrap(GTK_WIDGET(gtk_widget_get_root(widget.gobj())));
  if (!window || window->get_realized()) {
    meet();
    return;
  }
  // The window is realized before its content: the widget, not yet realized, is met as it would
  // have been as it joined.
  windowRealized_ = window->signal_realize().connect([this, meet = std::move(meet)]() mutable {
    // Taken out first: disconnecting destroys this handler.
    const std::function<void()> meetNow = std::move(meet);
    windowRealized_.disconnect();
    meetNow();
  });
}

void ScreenReaderMeeting::left() {
  windowRealized_.disconnect();
}

}  // namespace velmora::compat
