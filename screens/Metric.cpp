#include "screens/Metric.h"

#include "screens/Block.h"
#include "screens/Theme.h"
#include "screens/Views.h"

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
  tile.nameAfter(titleText);
  tile.add_css_class("vm-metric");
  tile.set_hexpand(true);
  return tile;
}

Gtk::Box& metricRow(std::initializer_list<Gtk::Widget*> tiles) {
  auto& row = views::hstack(theme::metric.rowSpacing, tiles);
  // Flexible tiles of equal flexibility get equal shares of the row.
  row.set_homogeneous(true);
  return row;
}

}  // namespace velmora
