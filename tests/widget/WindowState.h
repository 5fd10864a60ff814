#pragma once

#include <glibmm/ustring.h>

#include "app/MainWindow.h"

namespace velmora::testing {

// Expects `window` to show `selected` and `search` throughout: the highlighted row, the top bar's
// title and path, the field's text, the screen of the section and, on Applications, the
// products that the filter keeps for that search, in store order.
void expectWindowShows(MainWindow& window, const VelmoraStore& store, Section selected,
                       const Glib::ustring& search);

}  // namespace velmora::testing
