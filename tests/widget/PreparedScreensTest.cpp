// A window lays out its Applications screen ahead, hidden, once it has shown its first frame: a
// person's first visit shows the tiles made then, laid out as any visit lays them out, at
// whatever size the window has come to by then.
#include <set>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

// Every widget of type W under `widget`, shown or not.
template <class W>
std::set<W*> everyDescendant(Gtk::Widget& widget) {
  std::set<W*> found;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (auto* match = dynamic_cast<W*>(child)) found.insert(match);
    found.merge(everyDescendant<W>(*child));
  }
  return found;
}

using PreparedScreensTest = WindowTest;

TEST_F(PreparedScreensTest, AFirstVisitShowsTheTilesMadeBeforeIt) {
  const std::set<ApplicationTile*> madeAhead = everyDescendant<ApplicationTile>(root());
  ASSERT_FALSE(madeAhead.empty()) << "nothing was laid out before the visit";
  for (ApplicationTile* tile : madeAhead) EXPECT_FALSE(tile->get_mapped());
  open(Section::apps);
  const std::vector<ApplicationTile*> shown = descendants<ApplicationTile>(*root().screen());
  ASSERT_FALSE(shown.empty());
  for (ApplicationTile* tile : shown) EXPECT_TRUE(madeAhead.contains(tile));
  // Each shows its own product, in the store's order.
  std::vector<std::string> names;
  for (const ProductApp& app : store->apps.get()) names.push_back(app.name);
  const std::vector<std::string> shownNames = tileNames(*root().screen());
  ASSERT_FALSE(shownNames.empty());
  EXPECT_TRUE(std::equal(shownNames.begin(), shownNames.end(), names.begin()));
}

TEST_F(PreparedScreensTest, AWindowResizedBeforeTheFirstVisitLaysTheGridOutAtItsNewWidth) {
  constexpr int width = 1777;
  person.resize(*window, width, theme::window.minimumHeight);
  open(Section::apps);
  auto& view = *dynamic_cast<ApplicationsView*>(root().screen());
  const std::vector<ApplicationTile*> tiles = descendants<ApplicationTile>(*view.list());
  ASSERT_FALSE(tiles.empty());
  std::set<float> columnStarts;
  for (ApplicationTile* tile : tiles) columnStarts.insert(boundsInWindow(*tile).origin.x);
  const int available =
      width - theme::sidebar.width - theme::dividerThickness - 2 * theme::screenPadding;
  const int spacing = theme::grid.spacing;
  const auto columns =
      static_cast<std::size_t>((available + spacing) / (theme::grid.minimumColumnWidth + spacing));
  ASSERT_EQ(columnStarts.size(), columns);
  // The last column ends the screen's padding short of the screen's edge.
  const auto last = boundsInWindow(*tiles.at(columns - 1));
  const auto screen = boundsInWindow(view);
  EXPECT_EQ(screen.origin.x + screen.size.width - (last.origin.x + last.size.width),
            theme::screenPadding);
}

}  // namespace
}  // namespace velmora::testing
