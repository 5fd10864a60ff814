#pragma once

#include <memory>

#include "model/IdleFolding.h"
#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/LazyList.h"

namespace velmora {

// Every product as a tile in a lazy grid of as many columns as fit, narrowed by the search text
// to the products whose name or category contains it.
class ApplicationsView : public ScreenScroll {
 public:
  ApplicationsView(VelmoraStore& store, Glib::ustring search);

  // Refilters the grid in place; the scroll position stays.
  void setSearch(const Glib::ustring& search) override;
  // Reads the catalogue again.
  void reload() override;
  Gtk::Widget* list() override { return grid_; }
  const Glib::ustring& search() const { return search_; }

  // The products shown, in store order.
  std::vector<ProductApp> filtered() const;
  LazyList& grid() { return *grid_; }

 private:
  // The grid's spacings and least column width at the desktop's text size.
  static LazyList::Layout gridLayout();
  void followTextScale();
  const ProductApp& shownProduct(std::size_t position) const;
  void refilter();

  VelmoraStore& store_;
  Glib::ustring search_;
  std::shared_ptr<ProductSearchIndex> index_;
  // Indices into the index's catalogue, ascending.
  std::vector<std::size_t> shown_;
  IdleFolding folding_;
  LazyList* grid_ = nullptr;
};

}  // namespace velmora
