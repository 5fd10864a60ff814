#pragma once

#include <gtkmm/gridview.h>

#include <memory>

#include "model/ProductFilter.h"
#include "model/VelmoraStore.h"
#include "screens/ProductList.h"
#include "screens/ScreenScroll.h"

namespace velmora {

// Every product as a tile in a lazy grid of as many columns as fit, narrowed by the search text
// to the products whose name or category contains it.
class ApplicationsView : public ScreenScroll {
 public:
  ApplicationsView(VelmoraStore& store, Glib::ustring search);
  ~ApplicationsView() override;

  // Refilters the grid in place: tiles keep their identity and the scroll position stays.
  void setSearch(const Glib::ustring& search) override;
  // Reads the catalogue again.
  void reload() override;
  Gtk::Widget* list() override { return grid_; }
  const Glib::ustring& search() const { return search_; }

  // The products shown, in store order.
  std::vector<ProductApp> filtered() const;
  Gtk::GridView& grid() { return *grid_; }

 protected:
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  void refilter();
  // Folds the catalogue for searching a slice at a time while the window is idle, so the first
  // keystroke finds it done and no frame waits for all of it.
  void foldWhileIdle();

  VelmoraStore& store_;
  Glib::ustring search_;
  Glib::RefPtr<ProductList> products_;
  std::shared_ptr<ProductSearchIndex> index_;
  sigc::connection folding_;
  Gtk::GridView* grid_ = nullptr;
};

}  // namespace velmora
