/*
 * Draws one product as a tile: a badge with the name's first character beside name, category and
 * status, then a row of version, revenue and security status, then the platforms. show() fills the
 * text members and asks for a new size; no child widgets hold the texts. Measuring and drawing
 * both go through layoutAt(), so the height asked for and the places drawn at come from the same
 * arithmetic. Drawing runs from layoutAt() through placedTexts(), which turns the layout into
 * coloured boxes, to snapshot_vfunc(), which paints outline, badge and texts in that order.
 */
#include "screens/ApplicationTile.h"

#include <algorithm>

#include "base/FirstCharacter.h"
#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/compat/WidgetColour.h"

namespace velmora {
namespace {

constexpr const char* platformSeparator = "  \u2022  ";
constexpr int spacing = theme::defaultSpacing;

// The separator goes in only once the line has some text, so an empty list gives an empty line and
// {"", "Linux"} gives "Linux" with nothing before it.
Glib::ustring joined(const std::vector<std::string>& platforms, const char* separator) {
  Glib::ustring line;
  for (const std::string& platform : platforms) {
    if (!line.empty()) line += separator;
    line += platform;
  }
  return line;
}

graphene_rect_t rect(double x, double y, double width, double height) {
  return {.origin = {static_cast<float>(x), static_cast<float>(y)},
          .size = {static_cast<float>(width), static_cast<float>(height)}};
}

// The pieces of the first row and of the second, in order.
enum Head { badge, column, headGap, status };
// These values index the shares, heights and tops of a RowLayout, so they must keep the order in
// which detailPieces() lists its pieces, as Head must with headPieces(). Gaps take a number too:
// revenueStatus is 2 because version is 0 and firstGap is 1.
enum Detail { version, firstGap, revenueStatus, secondGap, securityStatus };

}  // namespace

// Worked out afresh by each layoutAt() call and not stored in the tile, so it cannot go stale when
// a text or the width changes.
struct ApplicationTile::Layout {
  RowLayout head;
  RowLayout details;
  // In the first row's name column: the name's and the category's widths and heights.
  int nameWidth = 0, nameHeight = 0, categoryWidth = 0, categoryHeight = 0;
  // Tops are measured from the tile's content top. The tops inside `details` count from that row's
  // own top, so drawing adds detailsTop to them.
  int detailsTop = 0;
  int platformsTop = 0, platformsWidth = 0, platformsHeight = 0;
  int height = 0;
};

ApplicationTile::ApplicationTile()
    : Glib::ObjectBase("VelmoraApplicationTile"),
      DrawnItem(Role::gridCell),
      initial_(theme::title2, DrawnText::Wrap::never, theme::weight::bold),
      name_(theme::headline, DrawnText::Wrap::whenNarrow),
      category_(theme::caption, DrawnText::Wrap::whenNarrow),
      status_(theme::caption, DrawnText::Wrap::whenNarrow, theme::weight::bold),
      version_(theme::caption, DrawnText::Wrap::whenNarrow),
      revenueStatus_(theme::caption, DrawnText::Wrap::whenNarrow),
      securityStatus_(theme::caption, DrawnText::Wrap::whenNarrow),
      platforms_(theme::caption, DrawnText::Wrap::whenNarrow) {
  add_css_class("vm-tile");
  set_focusable(true);
}

void ApplicationTile::show(const ProductApp& app) {
  initial_.setText(firstCharacter(app.name));
  name_.setText(app.name);
  category_.setText(app.category.str());
  status_.setText(app.status.str());
  active_ = views::isActive(app.status.str());
  version_.setText(views::versionText(app.version.str()));
  revenueStatus_.setText(app.revenueStatus.str());
  securityStatus_.setText(app.securityStatus.str());
  platforms_.setText(joined(app.platforms, platformSeparator));
  // Reads the texts back from the members, so it has to follow the setText calls above. The
  // description joins platforms with a comma instead of the bullet shown on screen.
  describe(app.name, {category_.text(), version_.text(), status_.text(),
                      joined(app.platforms, ", "), revenueStatus_.text(), securityStatus_.text()});
  // New texts can change the tile's widths and wrapped height, so a redraw alone would leave it at
  // its old size.
  queue_resize();
}

namespace {

// A text that wraps where the row gives it less than its line.
RowPiece wrapping(const DrawnText& text, const Gtk::Widget& owner) {
  return {text.minimumWidth(owner), text.lineWidth(owner)};
}

}  // namespace

// The badge piece widens when the initial's line is wider than badgeSize: a size of 44 and a line
// of 50 give 50. The second piece stands for name and category together, so its minimum and
// natural widths are those of the wider of the two.
std::vector<RowPiece> ApplicationTile::headPieces() const {
  const Gtk::Widget& self = *this;
  // The name's column and the status share what the row has beyond the badge, each up to its
  // line: a long status wraps beside the name rather than squeezing it.
  return {
      RowPiece::fixed(std::max(theme::grid.badgeSize, initial_.lineWidth(self))),
      {std::max(name_.minimumWidth(self), category_.minimumWidth(self)),
       std::max(name_.lineWidth(self), category_.lineWidth(self))},
      freeGap,
      wrapping(status_, self),
  };
}

std::vector<RowPiece> ApplicationTile::detailPieces() const {
  const Gtk::Widget& self = *this;
  return {wrapping(version_, self), freeGap, wrapping(revenueStatus_, self), freeGap,
          wrapping(securityStatus_, self)};
}

// Widths are settled before heights, because a wrapped text's height depends on the width it gets.
ApplicationTile::Layout ApplicationTile::layoutAt(int width) const {
  const Gtk::Widget& self = *this;
  Layout layout{RowLayout(headPieces(), width, spacing), RowLayout(detailPieces(), width, spacing)};

  RowLayout& head = layout.head;
  const int columnWidth = head.shares[column].width;
  layout.nameWidth = name_.widthAt(self, columnWidth);
  layout.nameHeight = name_.heightAt(self, layout.nameWidth);
  layout.categoryWidth = category_.widthAt(self, columnWidth);
  layout.categoryHeight = category_.heightAt(self, layout.categoryWidth);
  head.heights[badge] = std::max(theme::grid.badgeSize, initial_.lineHeight(self));
  // Name above category with one spacing between: heights of 20 and 14 with a spacing of 8 make
  // 42. placedTexts() repeats this sum to find the category's y, so the two must change together.
  head.heights[column] = layout.nameHeight + spacing + layout.categoryHeight;
  head.heights[status] = status_.heightAt(self, head.shares[status].width);
  head.centre();

  RowLayout& details = layout.details;
  // Only the three texts get a height; the gaps between them are not drawn.
  const auto heightOf = [&](const DrawnText& text, Detail piece) {
    details.heights[piece] = text.heightAt(self, details.shares[piece].width);
  };
  heightOf(version_, version);
  heightOf(revenueStatus_, revenueStatus);
  heightOf(securityStatus_, securityStatus);
  details.centre();
  // The second row starts below the whole first row, whichever piece made it tallest: a first row
  // 42 high and a tileSpacing of 12 put it at 54.
  layout.detailsTop = head.height + theme::grid.tileSpacing;

  // The platforms, wrapping when the tile is narrower than their line.
  layout.platformsTop = layout.detailsTop + details.height + theme::grid.tileSpacing;
  layout.platformsWidth = platforms_.widthAt(self, width);
  layout.platformsHeight = platforms_.heightAt(self, layout.platformsWidth);
  layout.height = layout.platformsTop + layout.platformsHeight;
  return layout;
}

// The texts wrap, so a narrower tile may need more height; GTK therefore settles the width first
// and passes it to measure_vfunc() as forSize.
Gtk::SizeRequestMode ApplicationTile::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void ApplicationTile::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                    int& natural, int& minimumBaseline,
                                    int& naturalBaseline) const {
  // -1 tells GTK that the tile has no baseline to align by.
  minimumBaseline = naturalBaseline = -1;
  const Gtk::Widget& self = *this;
  const std::vector<RowPiece> head = headPieces(), details = detailPieces();
  const int widest = std::max(
      {rowNatural(head, spacing), rowNatural(details, spacing), platforms_.lineWidth(self)});
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = std::max(
        {rowMinimum(head, spacing), rowMinimum(details, spacing), platforms_.minimumWidth(self)});
    natural = widest;
    return;
  }
  // A forSize of -1 means that no width is given, so the height is taken at the natural width.
  // Minimum and natural are equal, as the height follows entirely from the width.
  minimum = natural = layoutAt(forSize >= 0 ? forSize : widest).height;
}

void ApplicationTile::drawHairline(Gtk::Snapshot& snapshot) const {
  // Centred on the outline: half inside the tile, half outside, alike on every side. Stroked by
  // cairo under every renderer: GL draws a border or a shadow that straddles a pixel edge
  // lopsided.
  const double stroke = theme::grid.tileStrokeWidth;
  const double padding = theme::grid.tilePadding;
  const double x = -padding, y = -padding;
  // The widget's own width and height leave out its CSS padding, so the outline is pushed outwards
  // by tilePadding on each side: a width of 200 with a padding of 16 runs from -16 to 216.
  const double width = get_width() + 2 * padding, height = get_height() + 2 * padding;
  // The drawing area must extend past the outline, or the outer half of the stroke would be cut
  // off.
  const graphene_rect_t bounds =
      rect(x - stroke, y - stroke, width + 2 * stroke, height + 2 * stroke);
  cairo_t* cairo = gtk_snapshot_append_cairo(snapshot.gobj(), &bounds);
  const double radius = theme::grid.tileRadius;
  // Four quarter circles, clockwise from the top right corner; cairo joins each to the next with a
  // straight line, which makes the sides.
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, x + width - radius, y + radius, radius, -G_PI / 2, 0);
  cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, G_PI / 2);
  cairo_arc(cairo, x + radius, y + height - radius, radius, G_PI / 2, G_PI);
  cairo_arc(cairo, x + radius, y + radius, radius, G_PI, 3 * G_PI / 2);
  cairo_close_path(cairo);
  gdk_cairo_set_source_rgba(cairo, theme::tileStroke().gobj());
  cairo_set_line_width(cairo, stroke);
  cairo_stroke(cairo);
  // The snapshot hands over a reference to the context, and releasing it completes the drawing.
  cairo_destroy(cairo);
}

// The initial must stay first in the list: snapshot_vfunc() takes the badge's box from the front.
std::vector<PlacedText> ApplicationTile::placedTexts() const {
  const int width = get_width();
  const Layout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  const RowLayout& head = layout.head;
  const RowLayout& details = layout.details;
  // Left to right as laid out; mirrored in a right-to-left tile.
  const auto place = [&](const DrawnText& text, int x, int y, int boxWidth, int boxHeight,
                         const Gdk::RGBA& colour, bool centred = false) {
    return PlacedText(text, mirroredX(x, boxWidth, width, rightToLeft), y, boxWidth, boxHeight,
                      colour, centred);
  };
  const auto detail = [&](const DrawnText& text, Detail piece, const Gdk::RGBA& colour) {
    return place(text, details.shares[piece].x, layout.detailsTop + details.tops[piece],
                 details.shares[piece].width, details.heights[piece], colour);
  };
  const int columnX = head.shares[column].x;
  const int nameY = head.tops[column];
  const int categoryY = nameY + layout.nameHeight + spacing;
  const Gdk::RGBA foreground = compat::colourOf(*this);
  return {
      place(initial_, head.shares[badge].x, head.tops[badge], head.shares[badge].width,
            head.heights[badge], theme::gold(), true),
      place(name_, columnX, nameY, layout.nameWidth, layout.nameHeight, foreground),
      place(category_, columnX, categoryY, layout.categoryWidth, layout.categoryHeight,
            theme::secondaryForeground()),
      place(status_, head.shares[status].x, head.tops[status], head.shares[status].width,
            head.heights[status], active_ ? theme::standardGreen() : theme::gold()),
      detail(version_, version, foreground),
      detail(revenueStatus_, revenueStatus, foreground),
      detail(securityStatus_, securityStatus, foreground),
      place(platforms_, 0, layout.platformsTop, layout.platformsWidth, layout.platformsHeight,
            theme::secondaryForeground()),
  };
}

// The badge is filled before the texts are drawn, or it would cover its initial. It uses the
// initial's own box, already mirrored in a right-to-left tile, so the two stay together.
void ApplicationTile::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotPointer) {
  Gtk::Snapshot& snapshot = *snapshotPointer;
  drawHairline(snapshot);
  const std::vector<PlacedText> texts = placedTexts();
  // The badge under its initial, the first text.
  GskRoundedRect badge;
  gsk_rounded_rect_init_from_rect(&badge, &texts.front().box,
                                  static_cast<float>(theme::grid.badgeRadius));
  // The fill is a plain rectangle and the clip gives it round corners; the pop must come before
  // the texts, which would otherwise be clipped to the badge.
  gtk_snapshot_push_rounded_clip(snapshot.gobj(), &badge);
  gtk_snapshot_append_color(snapshot.gobj(), theme::badgeFill().gobj(), &texts.front().box);
  gtk_snapshot_pop(snapshot.gobj());
  for (const PlacedText& text : texts) text.draw(*this, snapshot);
}

}  // namespace velmora
