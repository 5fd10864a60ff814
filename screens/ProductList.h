#pragma once

#include <giomm/listmodel.h>
#include <glibmm/object.h>

#include <memory>
#include <vector>

#include "model/ProductFilter.h"

namespace velmora {

class ProductItem;
// Where a list finds the item of each product while some view holds it.
using ItemSlots = std::shared_ptr<std::vector<ProductItem*>>;

// One product of a catalogue, as a list item. The item keeps its catalogue alive, and empties its
// slot in the list when the last view lets it go.
class ProductItem : public Glib::Object {
 public:
  static Glib::RefPtr<ProductItem> create(Catalogue catalogue, std::size_t index, ItemSlots slots);
  ~ProductItem() override;

  const ProductApp& app() const { return (*catalogue_)[index_]; }

 protected:
  ProductItem(Catalogue catalogue, std::size_t index, ItemSlots slots);

 private:
  Catalogue catalogue_;
  std::size_t index_;
  ItemSlots slots_;
};

// The products of a catalogue that a view shows, in store order. Items are made only when a
// view asks for them, and the same product yields the same item for as long as a view holds it,
// so a view keeps a product's widget while the list around it changes; items no view holds are
// let go, however many a view once asked for.
class ProductList : public Gio::ListModel, public Glib::Object {
 public:
  static Glib::RefPtr<ProductList> create();

  // Starts over with a new catalogue, showing all of it.
  void setCatalogue(Catalogue catalogue);
  // Shows the products at `indices` (ascending) of the current catalogue.
  void show(std::vector<std::size_t> indices);

  const std::vector<std::size_t>& shown() const { return shown_; }
  const std::vector<ProductApp>& catalogue() const { return *catalogue_; }

 protected:
  ProductList();

  GType get_item_type_vfunc() override;
  guint get_n_items_vfunc() override;
  gpointer get_item_vfunc(guint position) override;

 private:
  Catalogue catalogue_ = std::make_shared<const std::vector<ProductApp>>();
  std::vector<std::size_t> shown_;
  ItemSlots items_ = std::make_shared<std::vector<ProductItem*>>();
};

}  // namespace velmora
