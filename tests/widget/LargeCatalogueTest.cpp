/*
 * Checks that the applications grid builds tiles for roughly what fits in the window, not for the
 * whole catalogue. One test puts 10,000 products in the store, then searches, resizes and reopens
 * the screen, comparing the filtered count and the number of tiles after each step. The other
 * follows one tile's pointer through a search typed key by key.
 */
#include <algorithm>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using LargeCatalogueTest = WindowTest;

std::vector<ProductApp> numberedProducts(int count) {
  std::vector<ProductApp> apps;
  for (int i = 0; i < count; ++i) {
    apps.emplace_back("Product " + std::to_string(i), i % 2 ? "Tools" : "Games", "1.0", "Active",
                      std::vector<std::string>{"Linux"}, "N/A", "Local");
  }
  return apps;
}

// Every tile the grid holds, drawn or not.
std::size_t tilesBuilt(Gtk::Widget& grid) {
  return descendants<ApplicationTile>(grid).size();
}

TEST_F(LargeCatalogueTest, TheGridBuildsAboutAScreenfulOfTilesWhateverChanges) {
  open(Section::apps);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::size_t shown;
  };
  // The steps run in order on one window, each starting from what the last one left. "Product 99"
  // matches 99, 990 to 999 and 9900 to 9999, so 1 + 10 + 100 = 111 products.
  const std::vector<Step> steps = {
      {"the catalogue grows while shown", [&] { store->apps = numberedProducts(10'000); }, 10'000},
      {"a search narrows it", [&] { person.paste(root().searchField(), "Product 99"); }, 111},
      {"clearing the search widens it",
       [&] {
         root().searchField().set_text("");
         settle();
       },
       10'000},
      {"the window grows", [&] { person.resize(*window, 2400, 1400); }, 10'000},
      {"the screen is built afresh",
       [&] {
         open(Section::command);
         open(Section::apps);
       },
       10'000},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    settle();
    // Looked up again after each step, since the last one leaves the section and comes back.
    auto& view = dynamic_cast<ApplicationsView&>(*root().screen());
    EXPECT_EQ(view.filtered().size(), step.shown);
    // The rows in view and one more, for the columns that fit; a tile is taller than its badge.
    const std::size_t columns =
        (window->get_width() - theme::sidebar.width - theme::dividerThickness) /
        theme::grid.minimumColumnWidth;
    const std::size_t rowsInView = window->get_height() / theme::grid.badgeSize + 2;
    EXPECT_LE(tilesBuilt(view.grid()), rowsInView * columns);
    // Keeps an empty grid from passing on the upper bound alone.
    EXPECT_GE(tilesBuilt(view.grid()), 1u);
  }
}

ApplicationTile* tileShowing(Gtk::Widget& screen, const std::string& name) {
  for (ApplicationTile* tile : descendants<ApplicationTile>(screen)) {
    const auto texts = visibleTexts(*tile);
    if (std::find(texts.begin(), texts.end(), name) != texts.end()) return tile;
  }
  return nullptr;
}

TEST_F(LargeCatalogueTest, AProductKeepsItsTileWhileTheSearchNarrowsAndWidens) {
  open(Section::apps);
  ApplicationTile* nubo = tileShowing(*root().screen(), "Nubo");
  // Without this, a missing tile would be null here and in the loop, and the comparisons would
  // pass.
  ASSERT_NE(nubo, nullptr);
  person.click(root().searchField());
  // The search goes through "b", "br", "b" and empty, and the product has to stay listed at each
  // of them.
  for (const char* key : {"b", "r", "BackSpace", "BackSpace"}) {
    SCOPED_TRACE(key);
    person.press(key);
    EXPECT_EQ(tileShowing(*root().screen(), "Nubo"), nubo);
  }
}

}  // namespace
}  // namespace velmora::testing
