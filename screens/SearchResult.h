#pragma once

#include <glibmm/ustring.h>

#include <cstddef>

namespace velmora {

// What a screen reader says of the Applications grid as the search leaves it: how many products
// match `searching` text, or how many are shown with no text to match.
Glib::ustring searchResult(std::size_t count, bool searching);

}  // namespace velmora
