#include "screens/ApplicationsView.h"

#include <gtkmm/noselection.h>
#include <gtkmm/signallistitemfactory.h>

#include <algorithm>

#include "screens/ApplicationTile.h"

namespace velmora {
namespace {

constexpr int minimumColumnWidth = 290;
constexpr int columnSpacing = 14;
constexpr int padding = 22;

// As many columns of at least 290, 14 apart, as fit in `width`, and never fewer than one.
guint columnsThatFit(int width) {
  const int columns = (width - 2 * padding + columnSpacing) / (minimumColumnWidth + columnSpacing);
  return static_cast<guint>(std::max(columns, 1));
}

Glib::RefPtr<Gtk::ListItemFactory> tileFactory() {
  auto factory = Gtk::SignalListItemFactory::create();
  factory->signal_setup().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    item->set_child(*Gtk::make_managed<ApplicationTile>());
    item->set_activatable(false);
  });
  factory->signal_bind().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    const auto product = std::dynamic_pointer_cast<ProductItem>(item->get_item());
    auto* tile = static_cast<ApplicationTile*>(item->get_child());
    tile->show(product->app());
    // GTK 4.8 names a grid cell after its widget type; a screen reader should say the product.
    gtk_accessible_update_property(GTK_ACCESSIBLE(tile->get_parent()->gobj()),
                                   GTK_ACCESSIBLE_PROPERTY_LABEL, product->app().name.c_str(), -1);
  });
  return factory;
}

}  // namespace

ApplicationsView::ApplicationsView(VelmoraStore& store, Glib::ustring search)
    : store_(store),
      search_(std::move(search)),
      products_(ProductList::create()),
      observer_(store, [this] { rebuild(); }) {
  set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
  set_hexpand(true);
  set_vexpand(true);
  add_css_class("vm-screen-scroll");

  grid_ = Gtk::make_managed<Gtk::GridView>(Gtk::NoSelection::create(products_), tileFactory());
  grid_->set_min_columns(1);
  grid_->add_css_class("vm-grid");
  set_child(*grid_);
  rebuild();
}

void ApplicationsView::size_allocate_vfunc(int width, int height, int baseline) {
  // The grid keeps tiles ready for max-columns times a screenful of rows: a cap left high builds
  // tiles for columns that can never be seen, so it follows the width.
  const guint columns = columnsThatFit(width);
  if (grid_->get_max_columns() != columns) grid_->set_max_columns(columns);
  Gtk::ScrolledWindow::size_allocate_vfunc(width, height, baseline);
}

void ApplicationsView::setSearch(const Glib::ustring& search) {
  if (search == search_) return;
  search_ = search;
  refilter();
}

std::vector<ProductApp> ApplicationsView::filtered() const {
  std::vector<ProductApp> shown;
  for (std::size_t index : products_->shown()) shown.push_back(products_->catalogue()[index]);
  return shown;
}

void ApplicationsView::rebuild() {
  auto catalogue = std::make_shared<const std::vector<ProductApp>>(store_.apps.get());
  index_.emplace(*catalogue);
  products_->setCatalogue(std::move(catalogue));
  refilter();
}

void ApplicationsView::refilter() {
  products_->show(index_->filter(search_.raw()));
}

}  // namespace velmora
