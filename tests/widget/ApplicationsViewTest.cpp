#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include <map>
#include <set>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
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
  std::vector<ApplicationTile*> tiles() { return descendants<ApplicationTile>(view().grid()); }

  std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const ProductApp& app : view().filtered()) names.push_back(app.name);
    return names;
  }

  // Types into the search field, clicking it first unless it has the keyboard already.
  void search(std::string_view text) {
    Gtk::Widget* focus = window->get_focus();
    if (!focus || !focus->is_ancestor(root().searchField())) person.click(root().searchField());
    person.type(text);
  }

  void clearSearch() {
    while (!root().searchField().get_text().empty()) person.press("BackSpace");
  }

  // Columns are told apart by where their tiles start.
  std::size_t columnCount() {
    std::set<float> starts;
    for (ApplicationTile* tile : tiles()) starts.insert(boundsInWindow(*tile).origin.x);
    return starts.size();
  }
};

TEST_F(ApplicationsViewTest, ShowsEveryProductInStoreOrder) {
  std::vector<std::string> names;
  for (const ProductApp& app : store->apps.get()) names.push_back(app.name);
  EXPECT_EQ(shownNames(), names);
  ASSERT_FALSE(tiles().empty());
  EXPECT_EQ(
      visibleTexts(*tiles().front()),
      (std::vector<std::string>{"V", "Velmora", "Control Centre", "Active", "v0.1.0", "Unverified",
                                "Local", "macOS  \u2022  Windows  \u2022  Linux  \u2022  KavOS"}));
}

TEST_F(ApplicationsViewTest, BuildsOnlyTheTilesInView) {
  store->apps = std::vector<ProductApp>(
      5000, ProductApp("Product", "Category", "1.0", "Active", {"Linux"}, "N/A", "Local"));
  settle();
  EXPECT_EQ(view().filtered().size(), 5000u);
  EXPECT_LT(tiles().size(), 200u);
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

// A tile is as tall as its content; a row is as tall as its tallest tile, and the next row
// starts the grid's spacing below it.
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
  EXPECT_EQ(tall.origin.y, beside.origin.y);
  EXPECT_EQ(below.origin.y - (tall.origin.y + tall.size.height), theme::grid.spacing);
  EXPECT_EQ(belowBeside.origin.y, below.origin.y);
}

TEST_F(ApplicationsViewTest, TypingNarrowsTheGridAndDeletingRestoresIt) {
  search("mo");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Velmora", "The Marrowby", "Felmont"}))
      << "Velmora by its category, Control Centre";
  EXPECT_EQ(tiles().size(), 3u);
  search("n");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"The Marrowby", "Felmont"}))
      << "The Marrowby by its category, Monitoring";
  clearSearch();
  EXPECT_EQ(root().search(), "");
  EXPECT_EQ(view().filtered().size(), 20u);
}

TEST_F(ApplicationsViewTest, OnlyNamesAndCategoriesAreSearched) {
  search("Development");
  EXPECT_TRUE(view().filtered().empty()) << "status never matches";
  EXPECT_TRUE(tiles().empty());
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
  EXPECT_GT(view().filtered().size(), 8u) << "enough tiles left to stay scrolled";
  EXPECT_EQ(adjustment->get_value(), 200);
}

TEST_F(ApplicationsViewTest, SearchTypedElsewhereFiltersOnArrival) {
  open(Section::settings);
  search("zub");
  open(Section::apps);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Zub"}));
  open(Section::command);
  open(Section::apps);
  EXPECT_EQ(root().searchField().get_text(), "zub");
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Zub"}));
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
  for (std::size_t i = 0; i < 3; ++i) {
    auto labels = descendants<Gtk::Label>(*tiles()[i]);
    EXPECT_TRUE(sameColour(textColour(*labels.at(3)), *expected[i])) << i;
  }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

TEST_F(ApplicationsViewTest, PastedTextOfAnyKindFiltersWithoutHanging) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"   ", 0},  // spaces are not empty: no name or category holds three
      {" ", 10},   // The Marrowby, and the nine categories of two words
      // A pasted wall of text, up to what GTK's entry holds (65,535 characters).
      {std::string(60 * 1024, 'a'), 0},
      {"\u0645\u0631\u062d\u0628\u0627", 0},  // right-to-left text
      {"\U0001F469\u200D\U0001F4BB", 0},      // an emoji sequence
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text.substr(0, 16));
    root().searchField().set_text("");
    person.paste(root().searchField(), text);
    EXPECT_TRUE(root().search().raw() == text) << "the search is the text as pasted";
    EXPECT_EQ(view().filtered().size(), shown);
  }
}

}  // namespace
}  // namespace velmora::testing
