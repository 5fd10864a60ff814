/*
 * Settles the number of columns once, on construction, and derives every cell's place from it and
 * the width. No method changes the object, so another width or count takes a new one.
 */
#include "widgets/ListGeometry.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

ListGeometry::ListGeometry(const ListLayout& layout, std::size_t count, int width)
    : columnSpacing_(layout.columnSpacing), width_(width), count_(count) {
  if (layout.minimumColumnWidth > 0) {
    // Three columns have only two gaps, so one more is added before dividing: 320 wide, 100
    // minimum and 10 apart gives 330 / 110 = 3.
    const int fitting =
        (width + layout.columnSpacing) / (layout.minimumColumnWidth + layout.columnSpacing);
    columns_ = static_cast<std::size_t>(std::max(1, fitting));
  }
}

std::size_t ListGeometry::endOf(std::size_t row) const {
  return std::min(count_, (row + 1) * columns_);
}

int ListGeometry::leadingX(std::size_t column) const {
  // The width left after the spacing, shared in proportion: the columns differ by a point at
  // most and fill the row exactly.
  const auto spacing = static_cast<std::int64_t>(columnSpacing_);
  const auto shared = width_ - spacing * static_cast<std::int64_t>(columns_ - 1);
  const auto index = static_cast<std::int64_t>(column);
  return static_cast<int>(index * spacing + shared * index / static_cast<std::int64_t>(columns_));
}

int ListGeometry::columnWidth(std::size_t column) const {
  // At 100 wide with three columns 10 apart, the starts are 0, 36 and 73 and the widths 26, 27 and
  // 27.
  const int end = column + 1 == columns_ ? width_ : leadingX(column + 1) - columnSpacing_;
  return end - leadingX(column);
}

int ListGeometry::columnX(std::size_t column, bool rightToLeft) const {
  return rightToLeft ? width_ - leadingX(column) - columnWidth(column) : leadingX(column);
}

}  // namespace velmora
