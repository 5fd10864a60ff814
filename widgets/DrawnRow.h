#pragma once

#include "widgets/DrawnItem.h"
#include "widgets/RowShares.h"

namespace velmora {

// A drawn item laid out as one row of pieces side by side, sharing its width as a box does, each
// piece in the middle of the row's height and the row mirrored when it reads right to left. It
// is an item of a list, which screen readers meet as a one-column grid: a cell of it.
class DrawnRow : public DrawnItem {
 protected:
  DrawnRow() : DrawnItem(Role::gridCell) {}

  // The row's pieces, from the leading edge.
  virtual std::vector<RowPiece> rowPieces() const = 0;
  // Gives each piece its height at its share of the width; a text may take less than its share.
  virtual void fitPieces(RowLayout& layout) const = 0;

  RowLayout layoutAt(int width) const;
  // Where a piece starts in the row as it is laid out now.
  int xOf(const RowLayout& layout, std::size_t piece) const;
  // A text on its piece, in `colour`.
  PlacedText placed(const RowLayout& layout, std::size_t piece, const DrawnText& text,
                    const Gdk::RGBA& colour) const;

  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
};

}  // namespace velmora
