#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/TextSearch.h"
#include "model/ProductApp.h"

namespace velmora {

// The products of a catalogue as one immutable snapshot, shared by everything that shows them.
using Catalogue = std::shared_ptr<const std::vector<ProductApp>>;

// The Applications filter: in store order, the products whose name contains the search text or,
// failing that, whose category does. An empty search keeps every product; the search is used as
// typed, spaces and all. Every name and category is folded once, for a list searched per
// keystroke: a search then costs one substring scan per name, and one per distinct category.
// Rebuild it whenever the products change. The locale is taken when it is built: a change of locale
// while the application runs shows from the next rebuild on.
class ProductSearchIndex {
 public:
  // Folds every product now.
  explicit ProductSearchIndex(const std::vector<ProductApp>& apps);
  ProductSearchIndex(const std::vector<ProductApp>& apps, const icu::Locale& locale);
  // Folds nothing yet: products are folded by foldSome, or all at once by the first search.
  explicit ProductSearchIndex(Catalogue catalogue);
  ProductSearchIndex(Catalogue catalogue, const icu::Locale& locale);

  // The one index of `catalogue` that every view of every window shares while any holds it. A
  // live index holds its catalogue, so the catalogue cannot change in place under it.
  static std::shared_ptr<ProductSearchIndex> shared(const Catalogue& catalogue);

  std::size_t size() const { return size_; }
  const Catalogue& catalogue() const { return catalogue_; }

  // Folds up to `count` more products; returns whether every product is now folded.
  bool foldSome(std::size_t count);

  // Indices into the products the index was built from, in store order.
  std::vector<std::size_t> filter(std::string_view search);

 private:
  void fold(const std::vector<ProductApp>& apps, std::size_t end);
  void foldAll();
  std::uint32_t categoryId(const std::string& category);

  TextFolder folder_;
  // Empty when the index was built from a plain list, which it folded at once.
  Catalogue catalogue_;
  std::size_t size_ = 0;
  std::vector<FoldedText> names_;
  std::vector<std::uint32_t> categoryOf_;
  // Each distinct category once, in order of first use.
  std::vector<FoldedText> categories_;
  std::unordered_map<std::string, std::uint32_t> categoryIds_;
};

}  // namespace velmora
