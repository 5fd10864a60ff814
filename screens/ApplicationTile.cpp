#include "screens/ApplicationTile.h"

#include <algorithm>

#include "base/FirstCharacter.h"
#include "screens/ProductTexts.h"
#include "theme/Theme.h"

namespace velmora {
namespace {

constexpr const char* platformSeparator = "  \u2022  ";
constexpr int spacing = theme::defaultSpacing;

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

// A text's box in the content, left to right.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

}  // namespace

struct ApplicationTile::Layout {
  Box badge, name, category, status, version, revenueStatus, securityStatus, platforms;
  int height = 0;
};

ApplicationTile::ApplicationTile()
    : Glib::ObjectBase("VelmoraApplicationTile"),
      DrawnItem(Role::gridCell),
      initial_(theme::title2, DrawnText::Wrap::never, theme::weight::bold),
      name_(theme::headline, DrawnText::Wrap::whenNarrow),
      category_(theme::caption, DrawnText::Wrap::whenNarrow),
      status_(theme::caption, DrawnText::Wrap::never, theme::weight::bold),
      version_(theme::caption),
      revenueStatus_(theme::caption),
      securityStatus_(theme::caption),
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
  describe(app.name, {category_.text(), version_.text(), status_.text(),
                      joined(app.platforms, ", "), revenueStatus_.text(), securityStatus_.text()});
  queue_resize();
}

ApplicationTile::Layout ApplicationTile::layoutAt(int width) const {
  const Gtk::Widget& self = *this;
  Layout layout;
  // The first row: the badge, the name over the category, and the status at the trailing edge;
  // the name's column gets what the row has beyond the others, up to its line's width.
  Box& badge = layout.badge;
  badge.width = std::max(theme::grid.badgeSize, initial_.lineWidth(self));
  badge.height = std::max(theme::grid.badgeSize, initial_.lineHeight(self));
  Box& status = layout.status;
  status.width = status_.lineWidth(self);
  status.height = status_.lineHeight(self);
  const int columnMinimum = std::max(name_.minimumWidth(self), category_.minimumWidth(self));
  const int columnNatural = std::max(name_.lineWidth(self), category_.lineWidth(self));
  const int room = width - badge.width - status.width - 3 * spacing;
  const int column = std::max(columnMinimum, std::min(columnNatural, room));
  Box& name = layout.name;
  Box& category = layout.category;
  name.width = name_.widthAt(self, column);
  name.height = name_.heightAt(self, name.width);
  category.width = category_.widthAt(self, column);
  category.height = category_.heightAt(self, category.width);
  const int columnHeight = name.height + spacing + category.height;
  const int headHeight = std::max({badge.height, columnHeight, status.height});
  badge.y = (headHeight - badge.height) / 2;
  name.x = category.x = badge.width + spacing;
  name.y = (headHeight - columnHeight) / 2;
  category.y = name.y + name.height + spacing;
  status.x = std::max(name.x + column + spacing, width - status.width);
  status.y = (headHeight - status.height) / 2;

  // The second row: the version, the revenue status and the security status, the free width
  // shared between the two gaps, the first taking the odd pixel.
  Box* details[] = {&layout.version, &layout.revenueStatus, &layout.securityStatus};
  const DrawnText* detailTexts[] = {&version_, &revenueStatus_, &securityStatus_};
  int detailsWidth = 4 * spacing;
  int detailHeight = 0;
  for (int i = 0; i < 3; ++i) {
    details[i]->width = detailTexts[i]->lineWidth(self);
    details[i]->height = detailTexts[i]->lineHeight(self);
    detailsWidth += details[i]->width;
    detailHeight = std::max(detailHeight, details[i]->height);
  }
  const int free = std::max(0, width - detailsWidth);
  const int gaps[] = {free / 2 + free % 2, free / 2};
  const int detailTop = headHeight + theme::grid.tileSpacing;
  int x = 0;
  for (int i = 0; i < 3; ++i) {
    details[i]->x = x;
    details[i]->y = detailTop + (detailHeight - details[i]->height) / 2;
    if (i < 2) x += details[i]->width + spacing + gaps[i] + spacing;
  }

  // The platforms, wrapping when the tile is narrower than their line.
  Box& platforms = layout.platforms;
  platforms.y = detailTop + detailHeight + theme::grid.tileSpacing;
  platforms.width = platforms_.widthAt(self, width);
  platforms.height = platforms_.heightAt(self, platforms.width);
  layout.height = platforms.y + platforms.height;
  return layout;
}

Gtk::SizeRequestMode ApplicationTile::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void ApplicationTile::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                    int& natural, int& minimumBaseline,
                                    int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  const Gtk::Widget& self = *this;
  const int badge = std::max(theme::grid.badgeSize, initial_.lineWidth(self));
  const int status = status_.lineWidth(self);
  const int details = version_.lineWidth(self) + revenueStatus_.lineWidth(self) +
                      securityStatus_.lineWidth(self) + 4 * spacing;
  const int headMinimum = badge + std::max(name_.minimumWidth(self), category_.minimumWidth(self)) +
                          status + 3 * spacing;
  const int headNatural =
      badge + std::max(name_.lineWidth(self), category_.lineWidth(self)) + status + 3 * spacing;
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = std::max({headMinimum, details, platforms_.minimumWidth(self)});
    natural = std::max({headNatural, details, platforms_.lineWidth(self)});
    return;
  }
  const int width =
      forSize >= 0 ? forSize : std::max({headNatural, details, platforms_.lineWidth(self)});
  minimum = natural = layoutAt(width).height;
}

void ApplicationTile::drawHairline(Gtk::Snapshot& snapshot) const {
  // Centred on the outline: half inside the tile, half outside, alike on every side. Stroked by
  // cairo under every renderer: GL draws a border or a shadow that straddles a pixel edge
  // lopsided.
  const double stroke = theme::grid.tileStrokeWidth;
  const double padding = theme::grid.tilePadding;
  const double x = -padding, y = -padding;
  const double width = get_width() + 2 * padding, height = get_height() + 2 * padding;
  const graphene_rect_t bounds =
      rect(x - stroke, y - stroke, width + 2 * stroke, height + 2 * stroke);
  cairo_t* cairo = gtk_snapshot_append_cairo(snapshot.gobj(), &bounds);
  const double radius = theme::grid.tileRadius;
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, x + width - radius, y + radius, radius, -G_PI / 2, 0);
  cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, G_PI / 2);
  cairo_arc(cairo, x + radius, y + height - radius, radius, G_PI / 2, G_PI);
  cairo_arc(cairo, x + radius, y + radius, radius, G_PI, 3 * G_PI / 2);
  cairo_close_path(cairo);
  gdk_cairo_set_source_rgba(cairo, theme::tileStroke().gobj());
  cairo_set_line_width(cairo, stroke);
  cairo_stroke(cairo);
  cairo_destroy(cairo);
}

std::vector<PlacedText> ApplicationTile::placedTexts() const {
  const int width = get_width();
  const Layout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  // Left to right as laid out; mirrored in a right-to-left tile.
  const auto place = [&](const DrawnText& text, const Box& box, const Gdk::RGBA& colour,
                         bool centred = false) {
    const int x = rightToLeft ? width - box.x - box.width : box.x;
    return PlacedText(text, x, box.y, box.width, box.height, colour, centred);
  };
  const Gdk::RGBA foreground = get_style_context()->get_color();
  return {
      place(initial_, layout.badge, theme::gold(), true),
      place(name_, layout.name, foreground),
      place(category_, layout.category, theme::secondaryForeground()),
      place(status_, layout.status, active_ ? theme::standardGreen() : theme::gold()),
      place(version_, layout.version, foreground),
      place(revenueStatus_, layout.revenueStatus, foreground),
      place(securityStatus_, layout.securityStatus, foreground),
      place(platforms_, layout.platforms, theme::secondaryForeground()),
  };
}

void ApplicationTile::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshotPointer) {
  Gtk::Snapshot& snapshot = *snapshotPointer;
  drawHairline(snapshot);
  const std::vector<PlacedText> texts = placedTexts();
  // The badge under its initial, the first text.
  GskRoundedRect badge;
  gsk_rounded_rect_init_from_rect(&badge, &texts.front().box,
                                  static_cast<float>(theme::grid.badgeRadius));
  gtk_snapshot_push_rounded_clip(snapshot.gobj(), &badge);
  gtk_snapshot_append_color(snapshot.gobj(), theme::badgeFill().gobj(), &texts.front().box);
  gtk_snapshot_pop(snapshot.gobj());
  for (const PlacedText& text : texts) text.draw(*this, snapshot);
}

}  // namespace velmora
