/*
 * Checks which item gets the focus when a key is pressed in a list, from a table of cases run by
 * one loop. Each case builds its own geometry and row heights, wraps them with the view height and
 * text direction in a KeyContext, and compares what keyMove returns with the expected item. No
 * widget or display is involved, so the cases are plain arithmetic on item indexes and row
 * offsets.
 */
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "widgets/ListKeys.h"

namespace velmora {
namespace {

constexpr int rowHeight = 50;
constexpr int spacing = 10;
// Three columns of 100 with 10 between them, in 320.
constexpr ListLayout grid{spacing, 100, spacing};
constexpr int gridWidth = 320;
constexpr ListLayout column{spacing};

// An expected index equal to `from` is not the same as nothing: the list takes the key and the
// focus stays put.
struct Case {
  const char* what;
  ListLayout layout;
  std::size_t count;
  unsigned key;
  std::size_t from;
  // Nothing: the list leaves the key to others.
  std::optional<std::size_t> expected;
  // The cases fill these fields by position, so one that gives measured heights must spell out
  // this flag first.
  bool rightToLeft = false;
  // Rows measured at another height than the others: row and height.
  std::vector<std::pair<std::size_t, int>> measured = {};
};

// Ten items in the grid fill three rows and one more with one item: 0 1 2 / 3 4 5 / 6 7 8 / 9.
// Rows are 60 apart, unless measured otherwise, and the view is 130 tall.
TEST(ListKeys, MovesTheFocusAsThePressedKeyMeans) {
  // Some cases use the keypad's keysyms, which differ from the main keys' and must move the focus
  // alike.
  const Case cases[] = {
      {"right goes to the next item", grid, 10, GDK_KEY_Right, 0, 1},
      {"right from a row's end goes on to the next row", grid, 10, GDK_KEY_Right, 2, 3},
      {"right from the last item stays", grid, 10, GDK_KEY_Right, 9, 9},
      {"left from the first item stays", grid, 10, GDK_KEY_Left, 0, 0},
      {"left goes back", grid, 10, GDK_KEY_KP_Left, 4, 3},
      {"right to left, right goes back", grid, 10, GDK_KEY_Right, 4, 3, true},
      {"right to left, left goes on", grid, 10, GDK_KEY_Left, 4, 5, true},
      {"right to left, right from the first item stays", grid, 10, GDK_KEY_Right, 0, 0, true},
      {"up goes a row up in the same column", grid, 10, GDK_KEY_Up, 4, 1},
      {"up from the first row stays", grid, 10, GDK_KEY_KP_Up, 1, 1},
      {"down goes a row down in the same column", grid, 10, GDK_KEY_Down, 4, 7},
      {"down above a short last row goes to its last item", grid, 10, GDK_KEY_Down, 7, 9},
      {"down from the last row stays", grid, 10, GDK_KEY_KP_Down, 9, 9},
      {"home goes to the first item", grid, 10, GDK_KEY_Home, 5, 0},
      {"end goes to the last item", grid, 10, GDK_KEY_KP_End, 5, 9},
      {"page down goes the view's height down, same column", grid, 10, GDK_KEY_Page_Down, 1, 7},
      {"page up goes the view's height up", grid, 10, GDK_KEY_Page_Up, 7, 1},
      {"page up near the top goes to the first row", grid, 10, GDK_KEY_KP_Page_Up, 4, 1},
      {"page down past the end goes to the last item", grid, 10, GDK_KEY_Page_Down, 8, 9},
      {"page down counts rows as measured", grid, 10, GDK_KEY_Page_Down, 1, 4, false, {{1, 200}}},
      {"in one column, down goes to the next item", column, 4, GDK_KEY_Down, 0, 1},
      {"in one column, page down goes the view's height down", column, 10, GDK_KEY_Page_Down, 0, 2},
      {"in one column, left stays in the list", column, 4, GDK_KEY_Left, 1, 1},
      {"in one column, right stays in the list", column, 4, GDK_KEY_KP_Right, 1, 1},
      {"in one column, right to left, left stays", column, 4, GDK_KEY_Left, 2, 2, true},
      {"a letter is not the list's", grid, 10, GDK_KEY_a, 1, std::nullopt},
      {"tab is not the list's", grid, 10, GDK_KEY_Tab, 1, std::nullopt},
      {"an empty list takes no key", grid, 0, GDK_KEY_Down, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ListGeometry geometry(c.layout, c.count, gridWidth);
    RowHeights rows;
    // Ten items in three columns make four rows, at 0, 60, 120 and 180.
    rows.reset(geometry.rows(), rowHeight, spacing);
    // With row 1 measured at 200, row 2 starts at 270 instead of 120. A page of 130 down from item
    // 1 then reaches only row 1, item 4, not item 7.
    for (const auto& [row, height] : c.measured) rows.measure(row, height);
    const KeyContext context{geometry, rows, 130, c.rightToLeft};
    // A failed expectation doesn't end the loop, so the remaining cases still run.
    EXPECT_EQ(keyMove(c.key, c.from, context), c.expected);
  }
}

}  // namespace
}  // namespace velmora
