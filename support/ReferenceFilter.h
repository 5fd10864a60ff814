#pragma once

#include <unicode/locid.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "model/ProductApp.h"

namespace velmora {

// Plain versions of the search, folding every text on every call: too slow for the window, and
// simple enough to check the fast folded index against. Tests, the fuzzer and the benchmarks
// use them; the app does not.

// Whether `search` occurs in `text`, as the search field means it (see TextSearch.h).
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view search,
                                      const icu::Locale& locale);
bool localizedCaseInsensitiveContains(std::string_view text, std::string_view search);

// The Applications filter: in store order, the products whose name contains the search text or,
// failing that, whose category does. An empty search keeps every product.
std::vector<std::size_t> filteredIndices(const std::vector<ProductApp>& apps,
                                         std::string_view search, const icu::Locale& locale);
std::vector<ProductApp> filtered(const std::vector<ProductApp>& apps, std::string_view search);

}  // namespace velmora
