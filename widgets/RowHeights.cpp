#include "widgets/RowHeights.h"

#include <algorithm>

namespace velmora {
namespace {

// The lowest set bit: how many rows a node of the tree sums.
std::size_t span(std::size_t node) {
  return node & (~node + 1);
}

}  // namespace

void RowHeights::reset(std::size_t rows, int estimate, int spacing) {
  estimate_ = estimate;
  spacing_ = spacing;
  heights_.assign(rows, unmeasured);
  corrections_.assign(rows + 1, 0);
}

void RowHeights::setEstimate(int estimate) {
  if (estimate == estimate_) return;
  estimate_ = estimate;
  // Each correction is against the estimate: build the tree again, in one pass.
  std::fill(corrections_.begin(), corrections_.end(), 0);
  for (std::size_t row = 0; row < heights_.size(); ++row) {
    if (measured(row)) corrections_[row + 1] = heights_[row] - estimate_;
  }
  for (std::size_t node = 1; node < corrections_.size(); ++node) {
    const std::size_t parent = node + span(node);
    if (parent < corrections_.size()) corrections_[parent] += corrections_[node];
  }
}

void RowHeights::measure(std::size_t row, int height) {
  const int before = this->height(row);
  heights_[row] = height;
  correct(row, std::int64_t{height} - before);
}

int RowHeights::height(std::size_t row) const {
  return measured(row) ? heights_[row] : estimate_;
}

void RowHeights::correct(std::size_t row, std::int64_t change) {
  if (change == 0) return;
  for (std::size_t node = row + 1; node < corrections_.size(); node += span(node)) {
    corrections_[node] += change;
  }
}

std::int64_t RowHeights::top(std::size_t row) const {
  std::int64_t offset = static_cast<std::int64_t>(row) * stride();
  for (std::size_t node = row; node > 0; node -= span(node)) offset += corrections_[node];
  return offset;
}

std::int64_t RowHeights::total() const {
  return heights_.empty() ? 0 : top(rows()) - spacing_;
}

std::size_t RowHeights::rowAt(std::int64_t offset) const {
  // Walks down the tree to the most rows whose extents all end at or before `offset`.
  std::size_t rowsBefore = 0;
  std::int64_t end = 0;
  std::size_t step = 1;
  while (step * 2 < corrections_.size()) step *= 2;
  for (; step > 0; step /= 2) {
    const std::size_t node = rowsBefore + step;
    if (node >= corrections_.size()) continue;
    const std::int64_t extent = static_cast<std::int64_t>(step) * stride() + corrections_[node];
    if (end + extent <= offset) {
      rowsBefore = node;
      end += extent;
    }
  }
  return std::min(rowsBefore, rows() - 1);
}

}  // namespace velmora
