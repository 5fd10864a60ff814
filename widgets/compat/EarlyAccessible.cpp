/*
 * Makes GTK meet widgets early, by toggling their focusability or moving the focus through them.
 */
#include "widgets/compat/EarlyAccessible.h"

namespace velmora::compat {

void meetScreenReaders(Gtk::Widget& widget) {
  // The toggle ends with true, which would make an unfocusable widget focusable.
  if (!widget.get_focusable()) return;
  widget.set_focusable(false);
  widget.set_focusable(true);
}

void meetByFocus(const std::vector<Gtk::Widget*>& widgets) {
  for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) (*widget)->grab_focus();
}

}  // namespace velmora::compat
