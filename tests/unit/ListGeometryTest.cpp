/*
 * Checks how ListGeometry divides a width into columns and places items in rows. The first test
 * walks the columns of several widths, checking that they tile the width exactly in both
 * directions; the second checks the mapping between items, rows and columns, including a short
 * last row and an empty list.
 */
#include <gtest/gtest.h>

#include "widgets/ListGeometry.h"

namespace velmora {
namespace {

TEST(ListGeometry, ColumnsOfTheMinimumWidthShareTheWidthExactly) {
  struct Case {
    const char* what;
    int width;
    std::size_t columns;
  };
  // Columns at least 100 wide, 10 apart.
  const ListLayout layout{8, 100, 10};
  // Two columns need 100 + 10 + 100 = 210, so 209 still holds one. At 776, seven columns have six
  // gaps, leaving 716 to share: 102 each and 2 over, so two columns are 103 wide.
  const Case cases[] = {
      {"narrower than one column", 60, 1},
      {"one column and some", 209, 1},
      {"exactly two", 210, 2},
      {"three with a remainder to share", 359, 3},
      {"seven with a remainder of six", 776, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ListGeometry geometry(layout, 1000, c.width);
    // The loop below asks for columns by index, so a wrong count ends the test here.
    ASSERT_EQ(geometry.columns(), c.columns);
    int widest = 0, narrowest = c.width;
    for (std::size_t column = 0; column < c.columns; ++column) {
      const int x = geometry.columnX(column, false);
      const int width = geometry.columnWidth(column);
      // Each column starts the spacing after the one before and the last ends at the edge.
      const int expectedX = column == 0
                                ? 0
                                : geometry.columnX(column - 1, false) +
                                      geometry.columnWidth(column - 1) + layout.columnSpacing;
      EXPECT_EQ(x, expectedX) << column;
      if (column + 1 == c.columns) {
        EXPECT_EQ(x + width, c.width);
      }
      // Mirrored right to left.
      EXPECT_EQ(geometry.columnX(column, true), c.width - x - width) << column;
      widest = std::max(widest, width);
      narrowest = std::min(narrowest, width);
    }
    EXPECT_LE(widest - narrowest, 1);
    // At 60 the single column is narrower than the minimum, so the lower bound applies only from
    // 100 up.
    if (c.width >= layout.minimumColumnWidth) {
      EXPECT_GE(narrowest, layout.minimumColumnWidth);
    }
  }
}

TEST(ListGeometry, ItemsFillTheRowsInOrder) {
  // A width of 359 gives three columns, so ten items fill rows of 3, 3, 3 and 1.
  const ListGeometry grid(ListLayout{8, 100, 10}, 10, 359);
  EXPECT_EQ(grid.rows(), 4u);
  // Item 5 is in row 5 / 3 = 1, at column 5 % 3 = 2.
  EXPECT_EQ(grid.rowOf(5), 1u);
  EXPECT_EQ(grid.columnOf(5), 2u);
  EXPECT_EQ(grid.firstOf(3), 9u);
  // The end is one past the last item, capped at the count: 10 rather than 12.
  EXPECT_EQ(grid.endOf(3), 10u) << "the last row holds what is left";
  EXPECT_EQ(ListGeometry(ListLayout{8}, 10, 359).rows(), 10u) << "one column";
  EXPECT_EQ(ListGeometry(ListLayout{8, 100, 10}, 0, 359).rows(), 0u);
}

}  // namespace
}  // namespace velmora
