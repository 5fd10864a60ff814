#pragma once

#include <gtkmm/widget.h>

#include <vector>

namespace velmora::compat {

// GTK 4.8 keeps a widget's accessible changes back until a screen reader first meets the widget,
// and a widget first met as it takes the keyboard sends them right after its focus, so the reader
// reads the focused widget's description once for the focus and again as a change. These make GTK
// meet widgets early, while no reader reads them out. GTK 4.18 still needs them (without them
// Orca 48 hears a sidebar row's and a block's texts as changes after their focus), so no version
// check fences them yet: the version that no longer needs them will.

// A widget that takes the keyboard, met as it joins a window: a change of whether it can take
// the keyboard makes GTK meet it at once, and from then on it sends its every change.
void meetScreenReaders(Gtk::Widget& widget);

// Widgets met by giving each the keyboard once, in turn, the first of them last, before their
// window shows: for widgets whose focus GTK 4.8 would otherwise announce with stale texts.
void meetByFocus(const std::vector<Gtk::Widget*>& widgets);

}  // namespace velmora::compat
