/*
 * Types a search and deletes it again, checking after each key that the same tile widget, not just
 * one with the same name, still shows the product.
 */
#include <algorithm>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using LargeCatalogueTest = WindowTest;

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
  ASSERT_NE(nubo, nullptr);
  person.click(root().topBar().searchField());
  // From an empty field the search reads b, br, b, then nothing; Nubo must stay listed throughout,
  // since a missing tile gives null and fails the comparison.
  for (const char* key : {"b", "r", "BackSpace", "BackSpace"}) {
    SCOPED_TRACE(key);
    person.press(key);
    EXPECT_EQ(tileShowing(*root().screen(), "Nubo"), nubo);
  }
}

}  // namespace
}  // namespace velmora::testing
