#include "screens/ProductList.h"

#include <algorithm>
#include <numeric>

namespace velmora {

Glib::RefPtr<ProductItem> ProductItem::create(Catalogue catalogue, std::size_t index,
                                              ItemSlots slots) {
  return Glib::make_refptr_for_instance(
      new ProductItem(std::move(catalogue), index, std::move(slots)));
}

ProductItem::ProductItem(Catalogue catalogue, std::size_t index, ItemSlots slots)
    : catalogue_(std::move(catalogue)), index_(index), slots_(std::move(slots)) {
  (*slots_)[index_] = this;
}

ProductItem::~ProductItem() {
  (*slots_)[index_] = nullptr;
}

Glib::RefPtr<ProductList> ProductList::create() {
  return Glib::make_refptr_for_instance(new ProductList);
}

ProductList::ProductList()
    : Glib::ObjectBase(typeid(ProductList)), Gio::ListModel(), Glib::Object() {}

void ProductList::setCatalogue(Catalogue catalogue) {
  const auto removed = static_cast<guint>(shown_.size());
  catalogue_ = std::move(catalogue);
  // Items of the old catalogue still held by a view empty their slots in the old table.
  items_ = std::make_shared<std::vector<ProductItem*>>(catalogue_->size(), nullptr);
  shown_.resize(catalogue_->size());
  std::iota(shown_.begin(), shown_.end(), std::size_t{0});
  items_changed(0, removed, static_cast<guint>(shown_.size()));
}

void ProductList::show(std::vector<std::size_t> indices) {
  // Report only the span between the first and the last difference: the items outside it, and
  // the widgets showing them, stay as they are.
  const auto [oldEnd, newEnd] =
      std::mismatch(shown_.rbegin(), shown_.rend(), indices.rbegin(), indices.rend());
  const auto suffix = static_cast<std::size_t>(std::distance(shown_.rbegin(), oldEnd));
  const auto [oldFirst, newFirst] =
      std::mismatch(shown_.begin(), shown_.end() - static_cast<std::ptrdiff_t>(suffix),
                    indices.begin(), indices.end() - static_cast<std::ptrdiff_t>(suffix));
  const auto prefix = static_cast<std::size_t>(std::distance(shown_.begin(), oldFirst));
  const std::size_t removed = shown_.size() - prefix - suffix;
  const std::size_t added = indices.size() - prefix - suffix;
  shown_ = std::move(indices);
  if (removed != 0 || added != 0) {
    items_changed(static_cast<guint>(prefix), static_cast<guint>(removed),
                  static_cast<guint>(added));
  }
}

GType ProductList::get_item_type_vfunc() {
  return G_TYPE_OBJECT;
}

guint ProductList::get_n_items_vfunc() {
  return static_cast<guint>(shown_.size());
}

gpointer ProductList::get_item_vfunc(guint position) {
  if (position >= shown_.size()) return nullptr;
  const std::size_t index = shown_[position];
  if (ProductItem* held = (*items_)[index]) return g_object_ref(held->gobj());
  // The caller takes the one reference; the item lives as long as it holds it.
  const auto made = ProductItem::create(catalogue_, index, items_);
  return g_object_ref(made->gobj());
}

}  // namespace velmora
