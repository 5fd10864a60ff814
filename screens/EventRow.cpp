#include "screens/EventRow.h"

#include <gtkmm/icontheme.h>

#include <algorithm>

#include "base/TimeText.h"
#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

// The pieces of the row, in order.
enum Piece { symbol, summary, gap, severity };

constexpr const char* shieldSymbol = "shield.fill";

}  // namespace

EventRow::EventRow()
    : Glib::ObjectBase("VelmoraEventRow"),
      DrawnItem(Role::listItem),
      summary_(theme::body, DrawnText::Wrap::whenNarrow),
      severity_(theme::caption, DrawnText::Wrap::never, theme::weight::bold) {
  add_css_class("vm-event-row");
  set_focusable(true);
}

void EventRow::show(const SecurityEvent& event) {
  summary_.setText(event.summary);
  severity_.setText(views::ustring(event.severity.rawValue()));
  describe(event.summary, {shortDateTime(event.time), event.app, severity_.text()});
  queue_resize();
}

std::vector<RowPiece> EventRow::rowPieces() const {
  const Gtk::Widget& self = *this;
  return {
      {theme::textSymbolSize, theme::textSymbolSize},
      {summary_.minimumWidth(self), summary_.lineWidth(self)},
      {0, 0, true},
      {severity_.lineWidth(self), severity_.lineWidth(self)},
  };
}

RowLayout EventRow::layoutAt(int width) const {
  const Gtk::Widget& self = *this;
  RowLayout layout(rowPieces(), width, theme::defaultSpacing);
  layout.heights[symbol] = theme::textSymbolSize;
  layout.heights[summary] = summary_.heightAt(self, layout.shares[summary].width);
  layout.heights[severity] = severity_.lineHeight(self);
  layout.centre();
  return layout;
}

Gtk::SizeRequestMode EventRow::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void EventRow::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                             int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  const std::vector<RowPiece> row = rowPieces();
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = rowMinimum(row, theme::defaultSpacing);
    natural = rowNatural(row, theme::defaultSpacing);
    return;
  }
  minimum = natural =
      layoutAt(forSize >= 0 ? forSize : rowNatural(row, theme::defaultSpacing)).height;
}

Gdk::Paintable& EventRow::shield() {
  const int scale = get_scale_factor();
  if (!shield_ || scale != shieldScale_) {
    const auto icons = Gtk::IconTheme::get_for_display(get_display());
    shield_ = icons->lookup_icon(views::ustring(theme::iconName(shieldSymbol)),
                                 theme::textSymbolSize, scale, get_direction());
    shieldScale_ = scale;
  }
  return *shield_.get();
}

std::vector<PlacedText> EventRow::placedTexts() const {
  const int width = get_width();
  const RowLayout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  const auto place = [&](const DrawnText& text, int piece) {
    return PlacedText(text, layout.xOf(piece, width, rightToLeft), layout.tops[piece],
                      layout.shares[piece].width, layout.heights[piece],
                      get_style_context()->get_color());
  };
  return {place(summary_, summary), place(severity_, severity)};
}

void EventRow::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotPointer) {
  Gtk::Snapshot& snapshot = *snapshotPointer;
  const int width = get_width();
  const RowLayout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  // The symbol in the accent, as its symbolic form is drawn in the colour of its text.
  const graphene_point_t at{static_cast<float>(layout.xOf(symbol, width, rightToLeft)),
                            static_cast<float>(layout.tops[symbol])};
  gtk_snapshot_save(snapshot.gobj());
  gtk_snapshot_translate(snapshot.gobj(), &at);
  gtk_symbolic_paintable_snapshot_symbolic(GTK_SYMBOLIC_PAINTABLE(shield().gobj()), snapshot.gobj(),
                                           theme::textSymbolSize, theme::textSymbolSize,
                                           theme::gold().gobj(), 1);
  gtk_snapshot_restore(snapshot.gobj());
  drawTexts(snapshot);
}

}  // namespace velmora
