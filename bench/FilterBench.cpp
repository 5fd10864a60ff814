// How long the Applications filter takes per keystroke, over catalogues of several sizes, with
// the folded index and with the plain pass that folds every text on each call.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>

#include "bench/SyntheticCatalogue.h"
#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"
#include "support/ReferenceFilter.h"

namespace velmora::bench {
namespace {

constexpr std::array catalogueSizes = {20, 1'000, 10'000, 100'000};

struct Search {
  const char* label;
  const char* text;
};
constexpr std::array searches = {
    Search{"one-letter", "a"},      Search{"three-letters", "mor"}, Search{"no-match", "xyzzy"},
    Search{"non-ascii", "STRASSE"}, Search{"accented", "r\u00e9"},
};

// A store whose catalogue was assigned as any caller may, made once per size.
const VelmoraStore& storeOf(std::size_t size) {
  static std::map<std::size_t, std::unique_ptr<VelmoraStore>> stores;
  auto& store = stores[size];
  if (!store) {
    store = std::make_unique<VelmoraStore>();
    store->apps = syntheticCatalogue(size);
  }
  return *store;
}

void indexedFilter(benchmark::State& state, std::size_t size, const char* search) {
  ProductSearchIndex index(storeOf(size).apps.get());
  std::size_t kept = 0;
  for (auto _ : state) {
    kept = index.filter(search).size();
    benchmark::DoNotOptimize(kept);
  }
  state.counters["kept"] = static_cast<double>(kept);
}

void plainFilter(benchmark::State& state, std::size_t size, const char* search) {
  const auto& apps = storeOf(size).apps.get();
  const icu::Locale locale = currentTextLocale();
  for (auto _ : state) benchmark::DoNotOptimize(filteredIndices(apps, search, locale).size());
}

void indexBuild(benchmark::State& state, std::size_t size) {
  const auto& apps = storeOf(size).apps.get();
  for (auto _ : state) {
    ProductSearchIndex index(apps);
    benchmark::DoNotOptimize(index.size());
  }
}

void registerAll() {
  for (int size : catalogueSizes) {
    const auto count = static_cast<std::size_t>(size);
    // Appended, not "/" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
    const std::string suffix = std::string("/").append(std::to_string(size));
    for (const Search& search : searches) {
      benchmark::RegisterBenchmark(("filter/index" + suffix + "/" + search.label).c_str(),
                                   indexedFilter, count, search.text)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("filter/plain" + suffix + "/" + search.label).c_str(),
                                   plainFilter, count, search.text)
          ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("index/build" + suffix).c_str(), indexBuild, count)
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace
}  // namespace velmora::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  velmora::bench::registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
