#pragma once

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

#include <cstddef>

namespace velmora::compat {

// Tells screen readers where an item is among the `count` items of its list, `position` counted
// from 0, where GTK passes that on: GTK 4.18's bridge does, GTK 4.8's drops it. Neither Orca 43 nor
// Orca 48 reads a grid cell's place from it, so the item says its place in its description too.
void placeItem(Gtk::Widget& item, std::size_t position, std::size_t count);

}  // namespace velmora::compat
