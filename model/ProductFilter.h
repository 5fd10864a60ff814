#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/TextSearch.h"
#include "model/ProductApp.h"

namespace velmora {

// The Applications filter: in store order, the products whose name contains the search text or,
// failing that, whose category does. An empty search keeps every product. The search is used as
// typed, spaces and all.
std::vector<std::size_t> filteredIndices(const std::vector<ProductApp>& apps,
                                         std::string_view search, const icu::Locale& locale);
std::vector<ProductApp> filtered(const std::vector<ProductApp>& apps, std::string_view search);

// The same filter with every name and category folded once, for a list searched per keystroke.
// Rebuild it whenever the products change. The locale is taken when it is built: a change of
// locale while the application runs shows from the next rebuild on.
class ProductSearchIndex {
 public:
  explicit ProductSearchIndex(const std::vector<ProductApp>& apps);
  ProductSearchIndex(const std::vector<ProductApp>& apps, const icu::Locale& locale);

  std::size_t size() const { return keys_.size(); }

  // Fold the search once per keystroke, then test each product against it.
  FoldedNeedle needle(std::string_view search) const;
  bool matches(std::size_t index, const FoldedNeedle& needle) const;

  // Indices into the products the index was built from, in store order.
  std::vector<std::size_t> filter(std::string_view search) const;

 private:
  struct Keys {
    FoldedText name;
    FoldedText category;
  };

  TextFolder folder_;
  std::vector<Keys> keys_;
};

}  // namespace velmora
