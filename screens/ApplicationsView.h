#pragma once

#include <memory>

#include "base/Observable.h"
#include "model/IdleFolding.h"
#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/LazyList.h"

namespace velmora {

// Every product as a tile in a lazy grid of as many columns as fit, narrowed by the window's
// search text to the products whose name or category contains it. It follows the search: each
// change refilters the grid in place, the scroll position staying where it is. The grid is named
// by `title`, the section's title above it.
class ApplicationsView : public ScreenScroll {
 public:
  ApplicationsView(VelmoraStore& store, const Observable<Glib::ustring>& search,
                   Gtk::Widget& title);

  // Reads the catalogue again.
  void reload() override;
  LazyList* list() override { return grid_; }

 private:
  // The grid's spacings and least column width at the desktop's text size.
  static LazyList::Layout gridLayout();
  void followTextScale();
  const ProductApp& shownProduct(std::size_t position) const;
  void searchChanged();
  void on_map() override;
  void refilter();
  LazyList::KeyOf productKey() const;
  void describeEmptiness();

  VelmoraStore& store_;
  // The window's own text, read where it is.
  const Glib::ustring& search_;
  // The search changed while the grid was hidden: it filters again when it is next shown.
  bool searchMissed_ = false;
  std::shared_ptr<ProductSearchIndex> index_;
  // Indices into the index's catalogue, ascending.
  std::vector<std::size_t> shown_;
  IdleFolding folding_;
  LazyList* grid_ = nullptr;
  bool describedEmpty_ = false;
};

}  // namespace velmora
