#pragma once

#include <memory>

#include "model/IdleFolding.h"
#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/LazyList.h"
#include "widgets/compat/ViewNote.h"

namespace velmora {

// Every product as a tile in a lazy grid of as many columns as fit, narrowed by a search text to
// the products whose name or category contains it. Each new search refilters the grid in place,
// the scroll position staying where it is. The grid is named by `title`, the section's title
// above it.
class ApplicationsView : public ScreenScroll {
 public:
  ApplicationsView(VelmoraStore& store, Glib::ustring search, Gtk::Widget& title);

  // Narrows the grid to `search`; a hidden grid filters once it is next shown, so typing in
  // another section filters nothing.
  void setSearch(Glib::ustring search);

  // Reads the catalogue again.
  void reload() override;
  LazyList* list() override { return grid_; }

 private:
  // The grid's spacings and least column width at the desktop's text size.
  static LazyList::Layout gridLayout();
  void followTextScale();
  const ProductApp& shownProduct(std::size_t position) const;
  void on_map() override;
  void refilter();
  LazyList::KeyOf productKey() const;
  void describeEmptiness();

  VelmoraStore& store_;
  Glib::ustring search_;
  // The search changed while the grid was hidden: it filters again when it is next shown.
  bool searchMissed_ = false;
  std::shared_ptr<ProductSearchIndex> index_;
  // Indices into the index's catalogue, ascending.
  std::vector<std::size_t> shown_;
  IdleFolding folding_;
  LazyList* grid_ = nullptr;
  // With no tile, the keyboard stops at the view itself, which says why it is empty.
  compat::ViewNote emptiness_{*this};
};

}  // namespace velmora
