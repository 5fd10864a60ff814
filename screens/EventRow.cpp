/*
 * Lays out and paints one security event. show() stores the texts and the description, rowPieces()
 * states how wide each piece may be, and fitPieces() adds heights once the widths are shared out.
 * Drawing and placedTexts() both start from the layout at the current width, so they agree on
 * where the texts go.
 */
#include "screens/EventRow.h"

#include <gtkmm/icontheme.h>

#include <algorithm>

#include "base/TimeText.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/compat/WidgetColour.h"

namespace velmora {
namespace {

// The pieces of the row, in order.
enum Piece { symbol, summary, gap, severity };

constexpr const char* shieldSymbol = "shield.fill";

}  // namespace

EventRow::EventRow()
    : Glib::ObjectBase("VelmoraEventRow"),
      summary_(theme::body, DrawnText::Wrap::whenNarrow),
      severity_(theme::caption, DrawnText::Wrap::never, theme::weight::bold) {
  add_css_class("vm-event-row");
  set_focusable(true);
}

void EventRow::show(const SecurityEvent& event) {
  summary_.setText(event.summary);
  severity_.setText(views::ustring(event.severity.rawValue()));
  describe(event.summary, {shortDateTime(event.time), event.app, severity_.text()});
  // A new summary can wrap to another number of lines, so the row has to be measured again, not
  // just redrawn.
  queue_resize();
}

// The order must follow Piece, whose values index the layout's shares, heights and tops. The
// summary may shrink from its one-line width to its minimum, while the symbol and severity keep
// theirs.
std::vector<RowPiece> EventRow::rowPieces() const {
  const Gtk::Widget& self = *this;
  return {
      RowPiece::fixed(theme::textSymbolSize),
      {summary_.minimumWidth(self), summary_.lineWidth(self)},
      freeGap,
      RowPiece::fixed(severity_.lineWidth(self)),
  };
}

void EventRow::fitPieces(RowLayout& layout) const {
  const Gtk::Widget& self = *this;
  layout.heights[symbol] = theme::textSymbolSize;
  // The wrapped height depends on the width, so the shares must be settled before this.
  layout.heights[summary] = summary_.heightAt(self, layout.shares[summary].width);
  layout.heights[severity] = severity_.lineHeight(self);
}

// Looked up on first use and again when the scale changes, say from 1 to 2; other draws reuse the
// paintable.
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
  const RowLayout layout = layoutAt(get_width());
  const Gdk::RGBA foreground = compat::colourOf(*this);
  return {placed(layout, summary, summary_, foreground),
          placed(layout, severity, severity_, foreground)};
}

void EventRow::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotPointer) {
  Gtk::Snapshot& snapshot = *snapshotPointer;
  const RowLayout layout = layoutAt(get_width());
  // The symbol in the accent, as its symbolic form is drawn in the colour of its text.
  const graphene_point_t at{static_cast<float>(xOf(layout, symbol)),
                            static_cast<float>(layout.tops[symbol])};
  // The symbol is drawn from the origin, so the origin is shifted to its place and restored after;
  // otherwise the texts would be shifted too.
  gtk_snapshot_save(snapshot.gobj());
  gtk_snapshot_translate(snapshot.gobj(), &at);
  gtk_symbolic_paintable_snapshot_symbolic(GTK_SYMBOLIC_PAINTABLE(shield().gobj()), snapshot.gobj(),
                                           theme::textSymbolSize, theme::textSymbolSize,
                                           theme::gold().gobj(), 1);
  gtk_snapshot_restore(snapshot.gobj());
  drawTexts(snapshot);
}

}  // namespace velmora
