#include "screens/ApplicationsView.h"

#include <gtkmm/settings.h>

#include <utility>

#include "screens/ApplicationTile.h"
#include "screens/SearchResult.h"
#include "theme/Theme.h"
#include "theme/ThemeStylesheet.h"

namespace velmora {

ApplicationsView::ApplicationsView(VelmoraStore& store, Glib::ustring search, Gtk::Widget& title)
    : store_(store), search_(std::move(search)) {
  grid_ = &LazyList::of<ApplicationTile>(
      viewport(), gridLayout(),
      [this](ApplicationTile& tile, std::size_t position) { tile.show(shownProduct(position)); });
  setContent(*grid_);
  labelList(*grid_, title);
  // Large text widens the columns, so a tile's name keeps its words whole beside its status.
  Gtk::Settings::get_default()->property_gtk_xft_dpi().signal_changed().connect(
      sigc::mem_fun(*this, &ApplicationsView::followTextScale));
  reload();
}

void ApplicationsView::followTextScale() {
  grid_->setLayout(gridLayout());
}

LazyList::Layout ApplicationsView::gridLayout() {
  const double textScale = theme::textScaleOf(Gtk::Settings::get_default()->property_gtk_xft_dpi());
  return {theme::grid.spacing, theme::minimumColumnWidthAt(textScale), theme::grid.spacing};
}

const ProductApp& ApplicationsView::shownProduct(std::size_t position) const {
  return (*index_->catalogue())[shown_[position]];
}

void ApplicationsView::setSearch(Glib::ustring search) {
  search_ = std::move(search);
  if (!get_mapped()) {
    searchMissed_ = true;
    return;
  }
  refilter();
}

void ApplicationsView::on_map() {
  // Before the first frame shows the grid again.
  if (std::exchange(searchMissed_, false)) refilter();
  ScreenScroll::on_map();
}

void ApplicationsView::reload() {
  searchMissed_ = false;
  index_ = ProductSearchIndex::shared(store_.apps.shared());
  shown_ = index_->filter(search_.raw());
  // Products of the old catalogue are not those of the new one, even where they look alike.
  grid_->setItems(shown_.size(), productKey());
  describeEmptiness();
  folding_.start(index_);
}

void ApplicationsView::refilter() {
  shown_ = index_->filter(search_.raw());
  // A product still shown keeps its tile, wherever it moves to.
  grid_->changeItems(shown_.size(), productKey());
  describeEmptiness();
}

void ApplicationsView::describeEmptiness() {
  emptiness_.show(shown_.empty() ? searchResult(0, !search_.empty()) : Glib::ustring());
}

LazyList::KeyOf ApplicationsView::productKey() const {
  // A product is its place in the catalogue.
  return [this](std::size_t position) { return shown_[position]; };
}

}  // namespace velmora
