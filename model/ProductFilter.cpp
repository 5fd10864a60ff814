/*
 * Finds the products whose name or category contains a search text, either folding the texts on
 * each call or testing keys folded once in an index. Both routes fold the search once, scan in
 * ascending order and return positions, so the results are strictly increasing and hold no
 * duplicates, even when both texts match.
 */
#include "model/ProductFilter.h"

#include <numeric>

namespace velmora {
namespace {

// The result for an empty search: a count of 3 gives 0, 1, 2, and 0 gives an empty list.
std::vector<std::size_t> everyIndex(std::size_t count) {
  std::vector<std::size_t> indices(count);
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  return indices;
}

}  // namespace

std::vector<std::size_t> filteredIndices(const std::vector<ProductApp>& apps,
                                         std::string_view search, const icu::Locale& locale) {
  if (search.empty()) return everyIndex(apps.size());
  TextFolder folder(locale);
  const FoldedNeedle needle = folder.foldNeedle(search);
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < apps.size(); ++i) {
    // The category is folded only when the name does not match.
    if (contains(folder.foldText(apps[i].name), needle) ||
        contains(folder.foldText(apps[i].category), needle)) {
      kept.push_back(i);
    }
  }
  return kept;
}

// Returns copies, which keep their identities; an empty search copies the whole list without
// asking for the locale.
std::vector<ProductApp> filtered(const std::vector<ProductApp>& apps, std::string_view search) {
  if (search.empty()) return apps;
  std::vector<ProductApp> kept;
  for (std::size_t i : filteredIndices(apps, search, currentTextLocale())) kept.push_back(apps[i]);
  return kept;
}

ProductSearchIndex::ProductSearchIndex(const std::vector<ProductApp>& apps)
    : ProductSearchIndex(apps, currentTextLocale()) {}

ProductSearchIndex::ProductSearchIndex(const std::vector<ProductApp>& apps,
                                       const icu::Locale& locale)
    : folder_(locale) {
  // Key i belongs to product i, which is what lets the filter's positions index the caller's list.
  keys_.reserve(apps.size());
  for (const ProductApp& app : apps) {
    keys_.push_back({folder_.foldText(app.name), folder_.foldText(app.category)});
  }
}

// Uses the folder that made the keys, so search and keys are folded under one locale.
FoldedNeedle ProductSearchIndex::needle(std::string_view search) const {
  return folder_.foldNeedle(search);
}

bool ProductSearchIndex::matches(std::size_t index, const FoldedNeedle& needle) const {
  // An index past the last key throws std::out_of_range.
  const Keys& keys = keys_.at(index);
  return contains(keys.name, needle) || contains(keys.category, needle);
}

std::vector<std::size_t> ProductSearchIndex::filter(std::string_view search) const {
  if (search.empty()) return everyIndex(keys_.size());
  const FoldedNeedle folded = needle(search);
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (matches(i, folded)) kept.push_back(i);
  }
  return kept;
}

}  // namespace velmora
