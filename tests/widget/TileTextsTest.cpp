// Every text of an Applications tile stays inside it, whatever its length: a long status,
// version, revenue or security status wraps between its words, as the name and category do, and
// the tile grows to hold it, while the name beside it keeps its line.
#include <string>
#include <vector>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

struct LongField {
  const char* name;
  void (*set)(ProductApp&, const std::string&);
  // Each longer than its row holds beside the badge.
  const char* text;
};

const LongField longFields[] = {
    {"status", [](ProductApp& app, const std::string& text) { app.status = text; },
     "Development paused pending the new licensing agreement with every partner studio and "
     "a review of its store listing in each region before the summer release"},
    {"version", [](ProductApp& app, const std::string& text) { app.version = text; },
     "2.0.0-beta.7+build.20261231.abcdef0123456789abcdef0123"},
    {"revenue status", [](ProductApp& app, const std::string& text) { app.revenueStatus = text; },
     "Unverified until the ledger import from the new accounting system finishes"},
    {"security status", [](ProductApp& app, const std::string& text) { app.securityStatus = text; },
     "Local monitoring with a weekly external review by the security team"},
};

bool contains(const graphene_rect_t& outer, const graphene_rect_t& inner) {
  return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
         inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
         inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
}

class TileTextsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    open(Section::apps);
  }

  std::vector<ApplicationTile*> tiles() {
    auto* view = dynamic_cast<ApplicationsView*>(root().screen());
    return descendants<ApplicationTile>(*view->list());
  }
};

TEST_F(TileTextsTest, ALongFieldWrapsInsideItsTileBesideAWholeName) {
  const ProductApp seeded = store->apps.get().at(1);
  for (const LongField& field : longFields) {
    SCOPED_TRACE(field.name);
    auto apps = store->apps.get();
    apps[1] = seeded;
    field.set(apps[1], field.text);
    store->apps = apps;
    settle();
    ApplicationTile& tile = *tiles().at(1);
    ApplicationTile& beside = *tiles().at(0);
    const graphene_rect_t bounds = boundsInWindow(tile);
    const auto texts = drawnTexts(tile);
    for (const DrawnTextInWindow& text : texts) {
      EXPECT_TRUE(contains(bounds, text.bounds)) << "\"" << text.text << "\" leaves its tile";
    }
    // The name keeps the one line it has on the tile beside.
    EXPECT_EQ(texts.at(1).bounds.size.height, drawnTexts(beside).at(1).bounds.size.height)
        << "the name wraps";
    EXPECT_GT(bounds.size.height, boundsInWindow(beside).size.height) << "the tile kept its height";

    // As drawn: in the tile's row, nothing but the window's black outside the tiles and their
    // hairlines.
    const graphene_rect_t screen = boundsInWindow(*root().screen());
    std::vector<graphene_rect_t> drawnTiles;
    for (ApplicationTile* each : tiles()) {
      graphene_rect_t outline = boundsInWindow(*each);
      graphene_rect_inset(&outline, -1, -1);
      drawnTiles.push_back(outline);
    }
    const WindowPixels pixels(*window);
    int stray = 0;
    for (float y = bounds.origin.y; y < bounds.origin.y + bounds.size.height; ++y) {
      for (float x = screen.origin.x; x < screen.origin.x + screen.size.width; ++x) {
        const graphene_point_t point{x + 0.5f, y + 0.5f};
        bool onATile = false;
        for (const graphene_rect_t& outline : drawnTiles) {
          onATile = onATile || graphene_rect_contains_point(&outline, &point);
        }
        if (!onATile && !(pixels.at(x, y) == Pixel{})) ++stray;
      }
    }
    EXPECT_EQ(stray, 0) << "pixels drawn outside the tiles";
  }
}

}  // namespace
}  // namespace velmora::testing
