/*
 * Builds metric tiles and the row that holds them. Each tile is a Block stacking a symbol, value,
 * title and detail, and a caller that asks for the value's label can change its text later without
 * rebuilding the tile.
 */
#include "screens/Metric.h"

#include "theme/Theme.h"
#include "widgets/Block.h"
#include "widgets/EqualShareRow.h"
#include "widgets/Views.h"

namespace velmora {

Gtk::Box& metric(std::string_view icon, const Glib::ustring& value, const Glib::ustring& title,
                 const Glib::ustring& detail, Gtk::Label** valueLabel) {
  auto& valueText = views::text(value, {"vm-title", "vm-bold"});
  if (valueLabel) *valueLabel = &valueText;
  auto& titleText = views::text(title, {"vm-subheadline", "vm-semibold"});
  auto& tile = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::metric.spacing);
  tile.append(views::symbol(icon, {"vm-gold"}));
  tile.append(valueText);
  tile.append(titleText);
  tile.append(views::text(detail, {"vm-caption", "vm-secondary"}));
  // Named by its title, not by the value above it, so the name holds when the value changes.
  tile.nameAfter(titleText);
  tile.add_css_class("vm-metric");
  tile.set_hexpand(true);
  return tile;
}

Gtk::Widget& metricRow(std::initializer_list<Gtk::Widget*> tiles) {
  // Flexible tiles of equal flexibility get equal shares of the row, each in the middle of its
  // height.
  auto& row = *Gtk::make_managed<EqualShareRow>(theme::metric.rowSpacing, tiles);
  row.set_hexpand(true);
  return row;
}

}  // namespace velmora
