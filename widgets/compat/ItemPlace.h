#pragma once

#include <glibmm/ustring.h>

#include <cstddef>

namespace velmora::compat {

// How screen readers hear an item's place among the items of its list, at the end of its
// description: "3 of 20" for `position` 2 of `count` 20. No GTK the app builds on passes an item's
// place on (4.8's bridge drops POS_IN_SET and SET_SIZE, 4.18's passes neither for a grid cell), and
// a reader counting a list's children would count only the items with widgets; so no version check
// fences the text yet: the GTK that passes them on for a grid cell will.
Glib::ustring placeText(std::size_t position, std::size_t count);

}  // namespace velmora::compat
