/*
 * Compares RowHeights with Plain, a model that adds up heights row by row and is simple enough to
 * check by eye. Each test applies the same measurements to both, then expectSame compares the
 * tops, the total and the row found at each offset. A final test uses a hundred thousand rows,
 * where the expected numbers are worked out by hand because the model would be too slow.
 */
#include <gtest/gtest.h>

#include <random>

#include "widgets/RowHeights.h"

namespace velmora {
namespace {

// The same rows laid end to end, one by one: what RowHeights must agree with.
struct Plain {
  std::vector<int> heights;
  int spacing;

  // Counts the spacing after each earlier row, so with heights of 30 and spacing of 10, top(2) is
  // 80. Passing the row count is allowed and gives the end including one trailing gap.
  std::int64_t top(std::size_t row) const {
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < row; ++i) offset += heights[i] + spacing;
    return offset;
  }
  // The gap below a row belongs to that row: with heights of 30 and spacing of 10, offset 39 is
  // row 0 and offset 40 is row 1. Negative offsets give row 0 and offsets past the end give the
  // last row.
  std::size_t rowAt(std::int64_t offset) const {
    std::size_t row = 0;
    while (row + 1 < heights.size() && top(row + 1) <= offset) ++row;
    return row;
  }
};

void expectSame(const RowHeights& rows, const Plain& plain) {
  ASSERT_EQ(rows.rows(), plain.heights.size());
  for (std::size_t row = 0; row <= rows.rows(); ++row) {
    ASSERT_EQ(rows.top(row), plain.top(row)) << "row " << row;
  }
  // There is no gap after the last row, so the one counted by top is taken off.
  EXPECT_EQ(rows.total(), plain.top(plain.heights.size()) - plain.spacing);
  // Every offset from before the first row to past the last, edges included.
  for (std::int64_t offset = -3; offset <= rows.total() + 3; ++offset) {
    ASSERT_EQ(rows.rowAt(offset), plain.rowAt(offset)) << "offset " << offset;
  }
}

TEST(RowHeights, AgreesWithRowsLaidOneByOne) {
  struct Case {
    const char* what;
    std::size_t rows;
    int estimate;
    int spacing;
    // Rows measured, and the height each turns out to be.
    std::vector<std::pair<std::size_t, int>> measured;
  };
  const Case cases[] = {
      {"one row, not measured", 1, 30, 10, {}},
      {"all at the estimate", 17, 30, 10, {}},
      {"one taller row in the middle", 17, 30, 10, {{8, 75}}},
      {"shorter and taller rows at both ends", 16, 30, 14, {{0, 12}, {15, 90}, {1, 31}}},
      {"no spacing", 9, 20, 0, {{3, 5}, {4, 41}}},
      {"a row measured twice keeps the last height", 5, 30, 10, {{2, 60}, {2, 18}}},
      {"a row of no height", 6, 30, 10, {{2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowHeights rows;
    rows.reset(c.rows, c.estimate, c.spacing);
    Plain plain{std::vector<int>(c.rows, c.estimate), c.spacing};
    // Applied in the listed order, which matters for the row measured twice: 60 is overwritten by
    // 18.
    for (const auto& [row, height] : c.measured) {
      rows.measure(row, height);
      plain.heights[row] = height;
    }
    expectSame(rows, plain);
  }
}

TEST(RowHeights, ANewEstimateMovesOnlyTheRowsNotMeasured) {
  RowHeights rows;
  rows.reset(40, 0, 14);
  Plain plain{std::vector<int>(40, 0), 14};
  // A fixed seed repeats the same draws on each run with the same standard library.
  std::mt19937 random(20261221);
  std::uniform_int_distribution<int> height(1, 200);
  std::uniform_int_distribution<std::size_t> row(0, 39);
  for (int i = 0; i < 15; ++i) {
    // A row may be drawn more than once, so fewer than 15 rows may end up measured.
    const std::size_t measured = row(random);
    const int h = height(random);
    rows.measure(measured, h);
    plain.heights[measured] = h;
  }
  rows.setEstimate(120);
  for (std::size_t r = 0; r < 40; ++r) {
    // Asks RowHeights which rows still follow the estimate; if it wrongly forgot a measurement,
    // the model would take 120 there and differ from the drawn height.
    if (!rows.measured(r)) plain.heights[r] = 120;
  }
  expectSame(rows, plain);
  // Measuring on after the change corrects against the new estimate.
  rows.measure(39, 7);
  plain.heights[39] = 7;
  expectSame(rows, plain);
}

TEST(RowHeights, AHundredThousandRowsFindEachRow) {
  RowHeights rows;
  rows.reset(100'000, 150, 14);
  rows.measure(99'999, 300);
  rows.measure(0, 100);
  // The last row is 150 over the estimate and the first is 50 under it, which adds 100 to the
  // plain sum: 15,000,000 + 1,399,986 + 100 = 16,400,086.
  EXPECT_EQ(rows.total(), 100'000LL * 150 + 99'999LL * 14 + 150 - 50);
  EXPECT_EQ(rows.rowAt(rows.top(54'321)), 54'321u);
  // One unit above a row's top lies in the gap that belongs to the row before it.
  EXPECT_EQ(rows.rowAt(rows.top(54'321) - 1), 54'320u);
  EXPECT_EQ(rows.rowAt(rows.total() + 1'000'000), 99'999u);
}

}  // namespace
}  // namespace velmora
