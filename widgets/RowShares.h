#pragma once

#include <vector>

namespace velmora {

// How a row of pieces side by side shares its width, as a horizontal box shares it: each piece
// gets its least width, then what is left goes towards each one's natural width, the pieces
// furthest from it waiting longest, and whatever is still left goes to the free gaps.
struct RowPiece {
  int minimum = 0;
  int natural = 0;
  // A free gap, which takes the width no piece wants.
  bool gap = false;

  // A piece exactly `width` wide, such as a text that never wraps.
  static constexpr RowPiece fixed(int width) { return {width, width}; }
};

constexpr RowPiece freeGap{0, 0, true};

// Each piece's width and start in a row `width` wide with `spacing` between pieces.
struct RowShare {
  int x = 0;
  int width = 0;
};

std::vector<RowShare> shareRow(const std::vector<RowPiece>& pieces, int width, int spacing);

// A row laid out: each piece's share of the width, its top and its height, and the row's height.
struct RowLayout {
  std::vector<RowShare> shares;
  std::vector<int> tops;
  std::vector<int> heights;
  int height = 0;

  // The row's pieces shared out across `width`, each of no height yet.
  RowLayout(const std::vector<RowPiece>& pieces, int width, int spacing);
  // Makes the row as tall as its tallest piece, each piece in the middle of its height.
  void centre();
  // Where a piece starts in a row `width` wide, mirrored in a right-to-left one.
  int xOf(std::size_t piece, int width, bool rightToLeft) const;
};

// Where a box `boxWidth` wide starting at `x` in a row `rowWidth` wide starts when the row reads
// right to left.
int mirroredX(int x, int boxWidth, int rowWidth, bool rightToLeft);

// The row's least and natural widths.
int rowMinimum(const std::vector<RowPiece>& pieces, int spacing);
int rowNatural(const std::vector<RowPiece>& pieces, int spacing);

}  // namespace velmora
