/*
 * Folds the text and the search alike, then looks for one inside the other. filteredIndices does
 * the matching for a whole list, and filtered copies out the products at the positions it returns.
 * An empty search matches everything and is answered before any folding.
 */
#include "support/ReferenceFilter.h"

#include <numeric>

#include "base/TextSearch.h"

namespace velmora {

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view search,
                                      const icu::Locale& locale) {
  if (search.empty()) return true;
  TextFolder folder(locale);
  return contains(folder.foldText(text), folder.foldNeedle(search));
}

bool localizedCaseInsensitiveContains(std::string_view text, std::string_view search) {
  return localizedCaseInsensitiveContains(text, search, currentTextLocale());
}

std::vector<std::size_t> filteredIndices(const std::vector<ProductApp>& apps,
                                         std::string_view search, const icu::Locale& locale) {
  std::vector<std::size_t> kept;
  if (search.empty()) {
    kept.resize(apps.size());
    // Three products give 0, 1, 2.
    std::iota(kept.begin(), kept.end(), std::size_t{0});
    return kept;
  }
  TextFolder folder(locale);
  // The needle stays the same for the whole list, so it is folded once, outside the loop.
  const FoldedNeedle needle = folder.foldNeedle(search);
  for (std::size_t i = 0; i < apps.size(); ++i) {
    // The category is folded only when the name does not match.
    if (contains(folder.foldText(apps[i].name), needle) ||
        contains(folder.foldText(apps[i].category), needle)) {
      // A product matching by both name and category is still added once, so the indices rise
      // without duplicates.
      kept.push_back(i);
    }
  }
  return kept;
}

std::vector<ProductApp> filtered(const std::vector<ProductApp>& apps, std::string_view search) {
  if (search.empty()) return apps;
  std::vector<ProductApp> kept;
  for (std::size_t i : filteredIndices(apps, search, currentTextLocale())) kept.push_back(apps[i]);
  return kept;
}

}  // namespace velmora
