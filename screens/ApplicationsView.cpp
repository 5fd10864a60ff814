#include "screens/ApplicationsView.h"

#include <glibmm/main.h>
#include <gtkmm/noselection.h>

#include <algorithm>

#include "screens/ApplicationTile.h"
#include "screens/RowFactory.h"
#include "screens/Theme.h"

namespace velmora {
namespace {

// Products folded per idle pass: about a millisecond of work, well inside a frame.
constexpr std::size_t foldSlice = 4096;

Glib::RefPtr<Gtk::ListItemFactory> tileFactory() {
  return rowFactory<ApplicationTile, ProductItem>([](ApplicationTile& tile,
                                                     const ProductItem& product) {
    tile.show(product.app());
    // GTK 4.8 names a grid cell after its widget type; a screen reader should say the
    // product.
    gtk_accessible_update_property(GTK_ACCESSIBLE(tile.get_parent()->gobj()),
                                   GTK_ACCESSIBLE_PROPERTY_LABEL, product.app().name.c_str(), -1);
  });
}

}  // namespace

ApplicationsView::ApplicationsView(VelmoraStore& store, Glib::ustring search)
    : store_(store), search_(std::move(search)), products_(ProductList::create()) {
  grid_ = Gtk::make_managed<Gtk::GridView>(Gtk::NoSelection::create(products_), tileFactory());
  grid_->set_min_columns(1);
  grid_->add_css_class("vm-grid");
  set_child(*grid_);
  reload();
}

ApplicationsView::~ApplicationsView() {
  folding_.disconnect();
}

void ApplicationsView::size_allocate_vfunc(int width, int height, int baseline) {
  // As many columns as fit, and no more: GTK keeps tiles alive for thirty rows of the
  // maximum column count, so a generous maximum builds thousands of tiles no one sees.
  const int fitting = (width - 2 * theme::screenPadding + theme::grid.spacing) /
                      (theme::grid.minimumColumnWidth + theme::grid.spacing);
  const auto columns = static_cast<guint>(std::max(1, fitting));
  if (grid_->get_max_columns() != columns) grid_->set_max_columns(columns);
  ScreenScroll::size_allocate_vfunc(width, height, baseline);
}

void ApplicationsView::setSearch(const Glib::ustring& search) {
  // Bytes, not ustring's ==, which collates: slow on a long pasted text, and it calls texts equal
  // that a search tells apart.
  if (search.raw() == search_.raw()) return;
  search_ = search;
  refilter();
}

std::vector<ProductApp> ApplicationsView::filtered() const {
  std::vector<ProductApp> shown;
  for (std::size_t index : products_->shown()) shown.push_back(products_->catalogue()[index]);
  return shown;
}

void ApplicationsView::reload() {
  index_ = ProductSearchIndex::shared(store_.apps.shared());
  products_->setCatalogue(index_->catalogue());
  refilter();
  foldWhileIdle();
}

void ApplicationsView::refilter() {
  products_->show(index_->filter(search_.raw()));
}

void ApplicationsView::foldWhileIdle() {
  folding_.disconnect();
  if (index_->foldSome(0)) return;
  // Below the priority of input and drawing, so a keystroke or a frame never waits for a slice.
  folding_ = Glib::signal_idle().connect([this] { return !index_->foldSome(foldSlice); },
                                         Glib::PRIORITY_LOW);
}

}  // namespace velmora
