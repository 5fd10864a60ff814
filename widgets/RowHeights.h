#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// Where each row of a long list lies, when only the rows someone has looked at are measured: the
// others count at one estimated height. Finding a row's top, or the row at a given offset, costs
// a few steps however many rows there are, and so does measuring one.
class RowHeights {
 public:
  // Starts over with `rows` unmeasured rows, each `estimate` tall, `spacing` apart.
  void reset(std::size_t rows, int estimate, int spacing);
  // Counts every row not yet measured at `estimate` instead.
  void setEstimate(int estimate);
  void measure(std::size_t row, int height);

  std::size_t rows() const { return heights_.size(); }
  int estimate() const { return estimate_; }
  bool measured(std::size_t row) const { return heights_[row] != unmeasured; }
  int height(std::size_t row) const;
  // The offset of the row's top edge; of `rows()`, the total plus one spacing.
  std::int64_t top(std::size_t row) const;
  // Every row and the spacing between them.
  std::int64_t total() const;
  // The row whose extent, with the spacing below it, holds `offset`; the first or the last row
  // for offsets beyond the ends. Needs at least one row.
  std::size_t rowAt(std::int64_t offset) const;

 private:
  static constexpr int unmeasured = -1;

  std::int64_t stride() const { return std::int64_t{estimate_} + spacing_; }
  // Adds `change` to the correction of `row`.
  void correct(std::size_t row, std::int64_t change);

  int estimate_ = 0;
  int spacing_ = 0;
  std::vector<int> heights_;
  // A Fenwick tree of each measured row's height less the estimate.
  std::vector<std::int64_t> corrections_;
};

}  // namespace velmora
