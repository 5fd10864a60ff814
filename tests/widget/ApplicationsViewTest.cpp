#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

class ApplicationsViewTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    open(Section::apps);
  }

  ApplicationsView& view() { return *dynamic_cast<ApplicationsView*>(root().screen()); }
  std::vector<ApplicationTile*> tiles() { return descendants<ApplicationTile>(*view().list()); }

  std::vector<std::string> shownNames() { return tileNames(view()); }

  // Large enough for every seeded tile to be in view.
  void showEveryTile() { person.resize(*window, 3840, 2160); }

  // The names on the tiles drawn, in alphabetical order.
  std::vector<std::string> drawnNames() {
    std::vector<std::string> names;
    for (ApplicationTile* tile : tiles()) names.push_back(visibleTexts(*tile).at(1));
    std::sort(names.begin(), names.end());
    return names;
  }

  // Types into the search field, clicking it first unless it has the keyboard already.
  void search(std::string_view text) {
    Gtk::Widget* focus = window->get_focus();
    if (!focus || !focus->is_ancestor(root().topBar().searchField()))
      person.click(root().topBar().searchField());
    person.type(text);
  }

  void clearSearch() {
    while (!root().topBar().searchField().get_text().empty()) person.press("BackSpace");
  }

  // Columns are told apart by where their tiles start.
  std::size_t columnCount() {
    std::set<float> starts;
    for (ApplicationTile* tile : tiles()) starts.insert(boundsInWindow(*tile).origin.x);
    return starts.size();
  }
};

TEST_F(ApplicationsViewTest, ShowsEveryProductInStoreOrder) {
  showEveryTile();
  std::vector<std::string> names;
  for (const ProductApp& app : store->apps.get()) names.push_back(app.name);
  EXPECT_EQ(shownNames(), names);
  ASSERT_FALSE(tiles().empty());
  EXPECT_EQ(
      visibleTexts(*tiles().front()),
      (std::vector<std::string>{"V", "Velmora", "Control Centre", "Active", "v0.1.0", "Unverified",
                                "Local", "macOS  \u2022  Windows  \u2022  Linux  \u2022  KavOS"}));
}

TEST_F(ApplicationsViewTest, FitsAsManyColumnsOfTheMinimumWidthAsTheWidthAllows) {
  const int column = theme::grid.minimumColumnWidth;
  const int spacing = theme::grid.spacing;
  // Widths that leave the columns a remainder to share, and one that leaves none.
  for (int width : {theme::window.minimumWidth, 1333, 1600, 1777, 2400, 3840}) {
    SCOPED_TRACE(width);
    person.resize(*window, width, 1000);
    // The grid gets the window less the sidebar and divider, then the screen padding each side;
    // columns are at least the minimum wide and the grid's spacing apart.
    const int available =
        width - theme::sidebar.width - theme::dividerThickness - 2 * theme::screenPadding;
    const auto expected = static_cast<std::size_t>((available + spacing) / (column + spacing));
    EXPECT_EQ(columnCount(), std::min<std::size_t>(expected, store->apps.get().size()));
    for (ApplicationTile* tile : tiles()) EXPECT_GE(boundsInWindow(*tile).size.width, column);
    const auto first = boundsInWindow(*tiles().at(0));
    const auto second = boundsInWindow(*tiles().at(1));
    EXPECT_EQ(second.origin.x - (first.origin.x + first.size.width), spacing);
    EXPECT_EQ(first.origin.x - boundsInWindow(view()).origin.x, theme::screenPadding);
    EXPECT_EQ(first.origin.y - boundsInWindow(view()).origin.y, theme::screenPadding);
    // The columns share the whole width: the padding at the trailing edge is the padding, and
    // no column is more than a point wider than another.
    const auto last = boundsInWindow(*tiles().at(columnCount() - 1));
    const auto screen = boundsInWindow(view());
    EXPECT_EQ(screen.origin.x + screen.size.width - (last.origin.x + last.size.width),
              theme::screenPadding);
    EXPECT_LE(std::abs(last.size.width - first.size.width), 1.0f);
  }
}

// A tile is as tall as its content, in the middle of its row; a row is as tall as its tallest
// tile, and the next row starts the grid's spacing below it.
TEST_F(ApplicationsViewTest, ALongNameMakesItsTileTallerAndOnlyItsRow) {
  auto apps = store->apps.get();
  apps[1].name = "The Marrowby Monitoring Suite for Every Studio, Stage and Rehearsal Room";
  store->apps = apps;
  settle();
  const auto tall = boundsInWindow(*tiles().at(1));
  const auto beside = boundsInWindow(*tiles().at(0));
  const auto below = boundsInWindow(*tiles().at(2));
  const auto belowBeside = boundsInWindow(*tiles().at(3));
  EXPECT_GT(tall.size.height, beside.size.height) << "the long name wraps";
  EXPECT_EQ(beside.size.height, below.size.height) << "its neighbour is not stretched";
  EXPECT_EQ(beside.origin.y - tall.origin.y,
            std::floor((tall.size.height - beside.size.height) / 2))
      << "the shorter tile sits in the middle of the row";
  EXPECT_EQ(below.origin.y - (tall.origin.y + tall.size.height), theme::grid.spacing);
  EXPECT_EQ(belowBeside.origin.y, below.origin.y);
}

TEST_F(ApplicationsViewTest, TypingNarrowsTheGridAndDeletingRestoresIt) {
  showEveryTile();
  const std::vector<std::string> every = shownNames();
  ASSERT_EQ(every.size(), 20u);
  search("mo");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Velmora", "The Marrowby", "Felmont"}))
      << "Velmora by its category, Control Centre";
  EXPECT_EQ(tiles().size(), 3u);
  search("n");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"The Marrowby", "Felmont"}))
      << "The Marrowby by its category, Monitoring";
  clearSearch();
  EXPECT_EQ(root().search(), "");
  EXPECT_EQ(shownNames(), every);
}

TEST_F(ApplicationsViewTest, OnlyNamesAndCategoriesAreSearched) {
  search("Development");
  EXPECT_TRUE(tiles().empty()) << "status never matches";
  EXPECT_TRUE(visibleTexts(view()).empty()) << "no message in an empty grid";
}

TEST_F(ApplicationsViewTest, TilesKeepTheirIdentityAsTheSearchNarrows) {
  std::map<std::string, ApplicationTile*> before;
  for (ApplicationTile* tile : tiles()) before[visibleTexts(*tile).at(1)] = tile;
  search("velm");
  ASSERT_EQ(tiles().size(), 1u);
  EXPECT_EQ(tiles().front(), before.at("Velmora"));
}

TEST_F(ApplicationsViewTest, TypingKeepsTheScrollPosition) {
  person.resize(*window, theme::window.minimumWidth, theme::window.minimumHeight);
  auto adjustment = view().get_vadjustment();
  adjustment->set_value(200);
  settle();
  search("o");
  EXPECT_GT(view().list()->count(), 8u) << "enough tiles left to stay scrolled";
  EXPECT_EQ(adjustment->get_value(), 200);
}

TEST_F(ApplicationsViewTest, AssigningNewProductsUpdatesTheGrid) {
  store->apps = {};
  settle();
  EXPECT_TRUE(tiles().empty());
  store->apps = {ProductApp("\u00e9clair", "Bakery", "", "Paused", {}, "N/A", "Local"),
                 ProductApp("", "Nameless", "2", "Active", {"Linux"}, "N/A", "Local")};
  settle();
  ASSERT_EQ(tiles().size(), 2u);
  EXPECT_EQ(visibleTexts(*tiles().at(0)),
            (std::vector<std::string>{"\u00e9", "\u00e9clair", "Bakery", "Paused", "v", "N/A",
                                      "Local", ""}));
  EXPECT_EQ(visibleTexts(*tiles().at(1)).at(0), "") << "an empty name gives an empty badge";
}

TEST_F(ApplicationsViewTest, StatusColoursAsDrawn) {
  store->apps = {ProductApp("A", "C", "1", "Active", {}, "N/A", "Local"),
                 ProductApp("B", "C", "1", "Development", {}, "N/A", "Local"),
                 ProductApp("C", "C", "1", "ACTIVE", {}, "N/A", "Local")};
  settle();
  const Gdk::RGBA* expected[] = {&theme::standardGreen(), &theme::gold(), &theme::gold()};
  ASSERT_EQ(tiles().size(), 3u);
  const WindowPixels pixels(*window);
  for (std::size_t i = 0; i < 3; ++i) {
    // The status sits at the trailing end of the first row, the badge's height tall; its
    // strokes are drawn at their full colour somewhere.
    const graphene_rect_t tile = boundsInWindow(*tiles()[i]);
    const float padding = theme::grid.tilePadding;
    const float statusWidth = 4.0f * theme::grid.badgeSize / 3;
    const graphene_rect_t status{.origin = {tile.origin.x + tile.size.width - padding - statusWidth,
                                            tile.origin.y + padding},
                                 .size = {statusWidth, static_cast<float>(theme::grid.badgeSize)}};
    EXPECT_TRUE(samePixel(pixels.brightestIn(status), pixelOf(*expected[i]))) << i;
  }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

TEST_F(ApplicationsViewTest, PastedTextOfAnyKindFiltersWithoutHanging) {
  showEveryTile();
  const std::pair<std::string, std::size_t> cases[] = {
      {"   ", 0},  // spaces are not empty: no name or category holds three
      {" ", 10},   // The Marrowby, and the nine categories of two words
      {"\u0645\u0631\u062d\u0628\u0627", 0},  // right-to-left text
      {"\U0001F469\u200D\U0001F4BB", 0},      // an emoji sequence
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text.substr(0, 16));
    root().topBar().searchField().set_text("");
    person.paste(root().topBar().searchField(), text);
    EXPECT_TRUE(root().search().raw() == text) << "the search is the text as pasted";
    EXPECT_EQ(shownNames().size(), shown);
  }
}

// Pasted with Ctrl+V, as a person copies a line from a terminal or cells from a spreadsheet: the
// field searches for what it shows.
TEST_F(ApplicationsViewTest, PastedLinesAndTabsSearchForTheTextTheFieldShows) {
  const struct {
    std::string pasted;
    std::string shown;
    std::vector<std::string> names;
  } cases[] = {
      {"Zub\n", "Zub", {"Zub"}},
      {"Zub\t", "Zub", {"Zub"}},
      {"\r\nMusic\r\n", "Music", {"Ambrix", "Drumlo"}},
      {"Music\nProduction", "Music Production", {"Drumlo"}},
      {"Web\tBrowser", "Web Browser", {"Nubo"}},
      {"\x1bZu\ab", "Zub", {"Zub"}},
  };
  person.click(root().topBar().searchField());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    clearSearch();
    person.pasteWithKeys(c.pasted);
    EXPECT_EQ(root().topBar().searchField().get_text().raw(), c.shown);
    EXPECT_EQ(root().search().raw(), c.shown);
    EXPECT_EQ(drawnNames(), c.names);
  }
}

// Pango lays out a field's whole text after every change, and one letter under 60,000 combining
// marks took it seconds. The field keeps the first characters of a paste, so none freezes it.
TEST_F(ApplicationsViewTest, NoPasteFreezesTheWindow) {
  // Far above a frame, far below the seconds that laying out the whole paste took.
  constexpr auto frozen = std::chrono::milliseconds(500);
  std::string marked = "a";
  for (int mark = 0; mark < 60'000; ++mark) marked += "\u0301";
  std::string ideographs;
  while (ideographs.size() < 60 * 1024) ideographs += "\u6f22\u5b57";
  const std::pair<const char*, std::string> cases[] = {
      {"one marked letter", marked},
      {"a wall of letters", std::string(60 * 1024, 'a')},
      {"a wall of ideographs", ideographs},
  };
  const int longest = root().topBar().searchField().get_max_length();
  ASSERT_GT(longest, 0);
  person.click(root().topBar().searchField());
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    root().topBar().searchField().set_text("");
    settle();
    const auto start = std::chrono::steady_clock::now();
    person.pasteWithKeys(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, frozen);
    EXPECT_TRUE(root().search().raw() == Glib::ustring(text).substr(0, longest).raw())
        << "the field keeps the paste's first " << longest << " characters";
    EXPECT_TRUE(drawnNames().empty());
  }
}

}  // namespace
}  // namespace velmora::testing
