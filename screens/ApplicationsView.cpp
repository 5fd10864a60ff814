#include "screens/ApplicationsView.h"

#include <gtkmm/settings.h>

#include <algorithm>
#include <utility>

#include "screens/ApplicationTile.h"
#include "theme/Theme.h"
#include "theme/ThemeStylesheet.h"

namespace velmora {

ApplicationsView::ApplicationsView(VelmoraStore& store, Glib::ustring search)
    : store_(store), search_(std::move(search)) {
  grid_ = &LazyList::of<ApplicationTile>(
      *this, gridLayout(),
      [this](ApplicationTile& tile, std::size_t position) { tile.show(shownProduct(position)); });
  setContent(*grid_);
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

void ApplicationsView::setSearch(const Glib::ustring& search) {
  // Bytes, not ustring's ==, which collates: slow on a long pasted text, and it calls texts equal
  // that a search tells apart.
  if (search.raw() == search_.raw()) return;
  search_ = search;
  refilter();
}

std::vector<ProductApp> ApplicationsView::filtered() const {
  std::vector<ProductApp> shown;
  for (std::size_t position = 0; position < shown_.size(); ++position) {
    shown.push_back(shownProduct(position));
  }
  return shown;
}

void ApplicationsView::reload() {
  index_ = ProductSearchIndex::shared(store_.apps.shared());
  // Products of the old catalogue are not those of the new one, even where they look alike.
  shown_.clear();
  refilter();
  folding_.start(index_);
}

void ApplicationsView::refilter() {
  const std::vector<std::size_t> before = std::exchange(shown_, index_->filter(search_.raw()));
  // A product still shown keeps its tile, wherever it moves to.
  grid_->setCount(shown_.size(), [&](std::size_t position) -> std::optional<std::size_t> {
    if (position >= before.size()) return std::nullopt;
    const auto at = std::lower_bound(shown_.begin(), shown_.end(), before[position]);
    if (at == shown_.end() || *at != before[position]) return std::nullopt;
    return static_cast<std::size_t>(at - shown_.begin());
  });
}

}  // namespace velmora
