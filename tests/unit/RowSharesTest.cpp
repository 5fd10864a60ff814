#include <gtest/gtest.h>

#include "widgets/RowShares.h"

namespace velmora {
namespace {

constexpr int spacing = 8;

struct Case {
  const char* what;
  std::vector<RowPiece> pieces;
  int width;
  std::vector<int> widths;
};

// A row of a name (least 10, natural 100), a free gap, and a word of 40 that never narrows;
// rows of two texts and two gaps; 16 of every row goes to the spacing between its pieces.
TEST(RowShares, ShareTheWidthAsABoxDoes) {
  const RowPiece name{10, 100};
  const RowPiece gap{0, 0, true};
  const RowPiece word{40, 40};
  const Case cases[] = {
      {"room to spare goes to the gap", {name, gap, word}, 300, {100, 144, 40}},
      {"just room for every natural width", {name, gap, word}, 156, {100, 0, 40}},
      {"less room narrows the text that can narrow", {name, gap, word}, 106, {50, 0, 40}},
      {"no room below the least widths", {name, gap, word}, 20, {10, 0, 40}},
      {"two texts short of room share it, the nearer its natural width first",
       {{0, 20}, {0, 100}, word},
       106,
       {20, 30, 40}},
      {"two gaps share the spare width, the first taking the odd pixel",
       {word, gap, word, gap, word},
       161,
       {40, 5, 40, 4, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<RowShare> shares = shareRow(c.pieces, c.width, spacing);
    ASSERT_EQ(shares.size(), c.widths.size());
    int x = 0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
      EXPECT_EQ(shares[i].width, c.widths[i]) << i;
      EXPECT_EQ(shares[i].x, x) << i;
      x += shares[i].width + spacing;
    }
  }
}

TEST(RowShares, MirrorsARightToLeftRowAndCentresItsPieces) {
  RowLayout row({{10, 10}, {0, 0, true}, {30, 30}}, 100, spacing);
  row.heights = {12, 0, 20};
  row.centre();
  EXPECT_EQ(row.height, 20);
  EXPECT_EQ(row.tops, (std::vector<int>{4, 10, 0}));
  EXPECT_EQ(row.xOf(0, 100, false), 0);
  EXPECT_EQ(row.xOf(2, 100, false), 70);
  EXPECT_EQ(row.xOf(0, 100, true), 90);
  EXPECT_EQ(row.xOf(2, 100, true), 0);
}

}  // namespace
}  // namespace velmora
