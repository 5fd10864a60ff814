#pragma once

#include <cstddef>

namespace velmora {

// How a list lays its items across its width.
struct ListLayout {
  int rowSpacing = 0;
  // Zero for one column.
  int minimumColumnWidth = 0;
  int columnSpacing = 0;
};

// Where the items of a list go at one width: one column, or as many columns of the minimum width
// as fit, filled row by row from the leading edge. The columns share the width exactly, none more
// than a point wider than another.
class ListGeometry {
 public:
  ListGeometry() = default;
  ListGeometry(const ListLayout& layout, std::size_t count, int width);

  std::size_t count() const { return count_; }
  std::size_t columns() const { return columns_; }
  std::size_t rows() const { return (count_ + columns_ - 1) / columns_; }
  std::size_t rowOf(std::size_t position) const { return position / columns_; }
  std::size_t columnOf(std::size_t position) const { return position % columns_; }
  // The row's first item, and the one after its last.
  std::size_t firstOf(std::size_t row) const { return row * columns_; }
  std::size_t endOf(std::size_t row) const;

  // From the left edge; mirrored right to left, the first column is the rightmost.
  int columnX(std::size_t column, bool rightToLeft) const;
  int columnWidth(std::size_t column) const;

 private:
  // From the leading edge.
  int leadingX(std::size_t column) const;

  int columnSpacing_ = 0;
  int width_ = 0;
  std::size_t count_ = 0;
  std::size_t columns_ = 1;
};

}  // namespace velmora
