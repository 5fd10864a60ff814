/*
 * Shares a row's width among its pieces in three passes: least widths first, then growth towards
 * the natural widths, then the free gaps. RowLayout runs this once as it is built and leaves the
 * heights to its caller, who fills them in before centre() places the tops. Positions are kept
 * from the leading edge and mirrored only when xOf is asked.
 */
#include "widgets/RowShares.h"

#include <algorithm>
#include <numeric>

namespace velmora {
namespace {

int spacingOf(const std::vector<RowPiece>& pieces, int spacing) {
  return pieces.empty() ? 0 : spacing * static_cast<int>(pieces.size() - 1);
}

}  // namespace

int rowMinimum(const std::vector<RowPiece>& pieces, int spacing) {
  int sum = spacingOf(pieces, spacing);
  for (const RowPiece& piece : pieces) sum += piece.minimum;
  return sum;
}

int rowNatural(const std::vector<RowPiece>& pieces, int spacing) {
  int sum = spacingOf(pieces, spacing);
  // A natural width below the minimum counts as the minimum, just as `want` in shareRow never goes
  // below zero.
  for (const RowPiece& piece : pieces) sum += std::max(piece.minimum, piece.natural);
  return sum;
}

std::vector<RowShare> shareRow(const std::vector<RowPiece>& pieces, int width, int spacing) {
  const int count = static_cast<int>(pieces.size());
  std::vector<RowShare> shares(pieces.size());
  for (int i = 0; i < count; ++i) shares[i].width = pieces[i].minimum;
  // In a row narrower than its minimums nothing is shared out: the pieces keep their least widths
  // and run past `width`.
  int extra = std::max(0, width - rowMinimum(pieces, spacing));
  // Towards the natural widths: the pieces nearest theirs first, each taking no more than an
  // equal part of what is left, so that one more pixel of row never moves much.
  std::vector<int> order(pieces.size());
  std::iota(order.begin(), order.end(), 0);
  const auto want = [&](int i) { return std::max(0, pieces[i].natural - pieces[i].minimum); };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return want(a) > want(b); });
  // Walks from the smallest want to the largest, with i + 1 pieces still to serve. The part is
  // rounded up, so no pixel is lost to division. With 25 to share and wants of 10 and 30, the
  // first is offered 13 and takes 10, and the second takes the remaining 15.
  for (int i = count - 1; extra > 0 && i >= 0; --i) {
    const int given = std::min((extra + i) / (i + 1), want(order[i]));
    shares[order[i]].width += given;
    extra -= given;
  }
  // What is still left goes to the gaps, the first ones taking the odd pixels.
  const int gaps = static_cast<int>(
      std::count_if(pieces.begin(), pieces.end(), [](const RowPiece& piece) { return piece.gap; }));
  if (gaps > 0) {
    // 7 pixels over 3 gaps give 3, 2 and 2.
    const int each = extra / gaps;
    int odd = extra % gaps;
    for (int i = 0; i < count; ++i) {
      if (!pieces[i].gap) continue;
      shares[i].width += each + (odd > 0 ? 1 : 0);
      if (odd > 0) --odd;
    }
  }
  int x = 0;
  for (RowShare& share : shares) {
    share.x = x;
    x += share.width + spacing;
  }
  return shares;
}

RowLayout::RowLayout(const std::vector<RowPiece>& pieces, int width, int spacing)
    : shares(shareRow(pieces, width, spacing)), tops(pieces.size()), heights(pieces.size()) {}

void RowLayout::centre() {
  height = heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
  for (std::size_t piece = 0; piece < heights.size(); ++piece) {
    // An odd pixel falls below the piece.
    tops[piece] = (height - heights[piece]) / 2;
  }
}

int RowLayout::xOf(std::size_t piece, int width, bool rightToLeft) const {
  return mirroredX(shares[piece].x, shares[piece].width, width, rightToLeft);
}

// A box 30 wide at 10 in a row of 100 goes to 60.
int mirroredX(int x, int boxWidth, int rowWidth, bool rightToLeft) {
  return rightToLeft ? rowWidth - x - boxWidth : x;
}

}  // namespace velmora
