#include "screens/ApplicationsView.h"

#include <algorithm>
#include <utility>

#include "screens/ApplicationTile.h"
#include "theme/Theme.h"

namespace velmora {

ApplicationsView::ApplicationsView(VelmoraStore& store, const Observable<Glib::ustring>& search,
                                   Gtk::Widget& title)
    : store_(store), search_(search.get()) {
  grid_ = &LazyList::of<ApplicationTile>(
      *this, {theme::grid.spacing, theme::grid.minimumColumnWidth, theme::grid.spacing},
      [this](ApplicationTile& tile, std::size_t position) { tile.show(shownProduct(position)); });
  setContent(*grid_);
  labelList(*grid_, title);
  search.changed().connect(sigc::mem_fun(*this, &ApplicationsView::searchChanged));
  reload();
}

const ProductApp& ApplicationsView::shownProduct(std::size_t position) const {
  return (*index_->catalogue())[shown_[position]];
}

void ApplicationsView::searchChanged() {
  // Hidden, the grid waits: typing in another section filters nothing.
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
