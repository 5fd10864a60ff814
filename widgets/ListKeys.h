#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "widgets/ListGeometry.h"
#include "widgets/RowHeights.h"

namespace velmora {

// What a list knows when a key is pressed on one of its items.
struct KeyContext {
  const ListGeometry& geometry;
  const RowHeights& rows;
  // How tall the view is.
  std::int64_t page = 0;
  bool rightToLeft = false;
};

// The item a key (a GDK key value) moves the keyboard focus to from the item at `from`: the
// arrows to the next item that way, Left and Right mirrored right to left and staying put in one
// column;
// Page Up and Page Down a view's height away in the same column; Home and End to the first and
// last item. At an edge the focus stays on `from`. Nothing for a key the list leaves to others.
std::optional<std::size_t> keyMove(unsigned key, std::size_t from, const KeyContext& context);

}  // namespace velmora
