/*
 * Lays out a row from the pieces a derived class gives in rowPieces and sizes in fitPieces.
 * Measuring for a width goes through layoutAt, which a derived class can also use when it places
 * its texts, so both share the same arithmetic.
 */
#include "widgets/DrawnRow.h"

#include "theme/ThemeMetrics.h"

namespace velmora {

RowLayout DrawnRow::layoutAt(int width) const {
  RowLayout layout(rowPieces(), width, theme::defaultSpacing);
  fitPieces(layout);
  layout.centre();
  return layout;
}

int DrawnRow::xOf(const RowLayout& layout, std::size_t piece) const {
  // Mirroring goes by the current width, so the layout must have been made at that width too.
  return layout.xOf(piece, get_width(), get_direction() == Gtk::TextDirection::RTL);
}

PlacedText DrawnRow::placed(const RowLayout& layout, std::size_t piece, const DrawnText& text,
                            const Gdk::RGBA& colour) const {
  return PlacedText(text, xOf(layout, piece), layout.tops[piece], layout.shares[piece].width,
                    layout.heights[piece], colour);
}

Gtk::SizeRequestMode DrawnRow::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void DrawnRow::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                             int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  const std::vector<RowPiece> row = rowPieces();
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = rowMinimum(row, theme::defaultSpacing);
    natural = rowNatural(row, theme::defaultSpacing);
    return;
  }
  // With no width given (-1), the height is the one at the row's natural width.
  minimum = natural =
      layoutAt(forSize >= 0 ? forSize : rowNatural(row, theme::defaultSpacing)).height;
}

}  // namespace velmora
