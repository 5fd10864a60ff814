#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>

#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "screens/ReleasesView.h"
#include "screens/SecurityView.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// A person who uses only the keyboard, on a window that has just opened.
class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    person.focus(*window);
  }

  bool focusIsIn(Gtk::Widget& widget) {
    Gtk::Widget* focus = window->get_focus();
    return focus && (focus == &widget || focus->is_ancestor(widget));
  }

  static std::vector<SecurityEvent> manyEvents(int count) {
    std::vector<SecurityEvent> events;
    for (int i = 0; i < count; ++i) {
      events.emplace_back(SecurityEvent::Time{}, "A", SecurityEvent::Severity::info,
                          "Event " + std::to_string(i), "Local");
    }
    return events;
  }

  // Presses Tab until `widget` holds the focus; false if it never does.
  bool tabTo(Gtk::Widget& widget, int limit = 12) {
    for (int i = 0; i < limit && !focusIsIn(widget); ++i) person.press("Tab");
    return focusIsIn(widget);
  }
};

TEST_F(KeyboardTest, TabVisitsEverySidebarRowInOrderThenTheSearchField) {
  std::vector<Gtk::Widget*> expected;
  for (Section section : Section::allCases()) expected.push_back(&root().sidebar().row(section));
  // The footer, then the top bar's title with its path.
  Gtk::Widget& sidebar = root().sidebar();
  Gtk::Widget* footer = sidebar.get_first_child()->get_last_child();
  ASSERT_NE(footer, nullptr);
  expected.push_back(footer);
  expected.push_back(root().topBar().title().get_parent());
  expected.push_back(&root().topBar().searchField());

  ASSERT_TRUE(tabTo(*expected.front()));
  for (std::size_t i = 1; i < expected.size(); ++i) {
    person.press("Tab");
    EXPECT_TRUE(focusIsIn(*expected[i])) << "stop " << i;
  }
  EXPECT_TRUE(window->get_focus_visible()) << "the focus ring shows";

  // Shift+Tab walks back.
  person.press("Tab", false, true);
  EXPECT_TRUE(focusIsIn(*root().topBar().title().get_parent()));
}

TEST_F(KeyboardTest, EnterOrSpaceOnARowSelectsIt) {
  const std::pair<const char*, Section> cases[] = {
      {"Return", Section::systems},
      {"space", Section::revenue},
      {"KP_Enter", Section::security},
  };
  for (const auto& [key, section] : cases) {
    SCOPED_TRACE(key);
    Gtk::Button& row = root().sidebar().row(section);
    // From wherever the last case left the focus, on round to the row.
    ASSERT_TRUE(tabTo(row));
    EXPECT_NE(root().selected(), section) << "reaching a row does not select it";
    person.press(key);
    EXPECT_EQ(root().selected(), section);
    EXPECT_TRUE(row.has_css_class("vm-selected"));
    EXPECT_EQ(root().topBar().title().get_text().raw(), std::string(section.rawValue()));
    EXPECT_TRUE(focusIsIn(row)) << "the focus stays on the row";
  }
}

TEST_F(KeyboardTest, TypingInTheSearchFieldReachedByTabFiltersTheGrid) {
  ASSERT_TRUE(tabTo(root().sidebar().row(Section::apps)));
  person.press("Return");
  ASSERT_TRUE(tabTo(root().topBar().searchField()));
  person.type("zub");
  EXPECT_EQ(root().search(), "zub");
  EXPECT_EQ(tileNames(*root().screen()), (std::vector<std::string>{"Zub"}));
}

// Each list is one Tab stop, entered at the item last focused there, and left with one Tab either
// way; in Releases the row's Open Release button is one more stop after the row. In Security the
// three metric cards and the card's title are stops of their own before the list.
TEST_F(KeyboardTest, EachListIsOneTabStopThatRemembersItsItem) {
  store->securityEvents = manyEvents(200);
  struct Case {
    Section section;
    // Keys that move the focus inside the list, and the item they reach.
    std::vector<const char*> moves;
    std::size_t reached;
    // Tab stops between the search field and the list.
    int stopsBefore;
    // Tabs from an item out of the list.
    int tabsToLeave;
  };
  const Case cases[] = {
      {Section::apps, {"Right", "Right"}, 2, 0, 1},
      {Section::releases, {"Down", "Down"}, 2, 0, 2},
      {Section::security, {"Down", "Down", "Down"}, 3, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section.rawValue()));
    open(c.section);
    LazyList& list = shownList();
    const auto focusedItem = [&]() -> std::optional<std::size_t> {
      for (std::size_t position = 0; position < list.count(); ++position) {
        Gtk::Widget* item = list.cellAt(position);
        if (item && focusIsIn(*item)) return position;
      }
      return std::nullopt;
    };
    person.click(root().topBar().searchField());
    for (int stop = 0; stop <= c.stopsBefore; ++stop) person.press("Tab");
    EXPECT_EQ(focusedItem(), 0u) << "Tab enters at the first item";
    for (const char* key : c.moves) person.press(key);
    const auto reached = focusedItem();
    ASSERT_EQ(reached, c.reached);

    for (int tab = 1; tab < c.tabsToLeave; ++tab) {
      person.press("Tab");
      EXPECT_TRUE(focusIsIn(*list.cellAt(*reached))) << "Tab goes on to the item's own controls";
    }
    person.press("Tab");
    ASSERT_NE(window->get_focus(), nullptr);
    EXPECT_FALSE(focusIsIn(list)) << "Tab leaves the list from any item";
    person.press("Tab", false, true);
    EXPECT_EQ(focusedItem(), reached) << "Shift+Tab comes back to the item left";
    person.press("Tab", false, true);
    EXPECT_FALSE(focusIsIn(list)) << "one Shift+Tab leaves it backwards";
    if (c.stopsBefore == 0) {
      EXPECT_TRUE(focusIsIn(root().topBar().searchField()));
    }
    person.press("Tab");
    EXPECT_EQ(focusedItem(), reached) << "Tab comes back to it too";
    EXPECT_EQ(window->get_focus(), list.cellAt(*reached)) << "the item itself holds the focus";
  }
}

// In a list of one column, no arrow takes the focus out of the list, sideways or at either end.
TEST_F(KeyboardTest, NoArrowLeavesAOneColumnList) {
  store->securityEvents = manyEvents(30);
  for (Section section : {Section::releases, Section::security}) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    LazyList& list = shownList();
    const std::size_t last = list.count() - 1;
    ASSERT_TRUE(tabTo(list));
    const std::pair<const char*, std::size_t> keys[] = {
        {"Down", 1}, {"Left", 1},   {"Right", 1},   {"Up", 0},      {"Up", 0},
        {"Left", 0}, {"End", last}, {"Down", last}, {"Right", last}};
    for (const auto& [key, expected] : keys) {
      SCOPED_TRACE(key);
      person.press(key);
      Gtk::Widget* item = list.cellAt(expected);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(focusIsIn(*item));
    }
  }
}

// Home and End show the very top and the very end of the screen, what lies around the list
// included: the Security metrics above the feed, the card's edge below it.
TEST_F(KeyboardTest, HomeAndEndShowTheWholeScreenAroundTheFeed) {
  store->securityEvents = manyEvents(200);
  open(Section::security);
  auto& feed = dynamic_cast<SecurityView&>(*root().screen());
  ASSERT_TRUE(tabTo(*feed.list()));
  const auto scroll = feed.get_vadjustment();
  person.press("End");
  ASSERT_TRUE(focusIsIn(*feed.list()->cellAt(199)));
  EXPECT_DOUBLE_EQ(scroll->get_value(), scroll->get_upper() - scroll->get_page_size());
  person.press("Home");
  ASSERT_TRUE(focusIsIn(*feed.list()->cellAt(0)));
  EXPECT_EQ(scroll->get_value(), 0.0) << "the metric cards are in view";
}

TEST_F(KeyboardTest, ArrowKeysScrollTheSecurityFeed) {
  store->securityEvents = manyEvents(200);
  ASSERT_TRUE(tabTo(root().sidebar().row(Section::security)));
  person.press("Return");
  auto& feed = dynamic_cast<SecurityView&>(*root().screen());
  ASSERT_TRUE(tabTo(*feed.list()));
  EXPECT_TRUE(window->get_focus_visible());
  const double top = feed.get_vadjustment()->get_value();
  for (int i = 0; i < 40; ++i) person.press("Down");
  EXPECT_TRUE(focusIsIn(*feed.list()));
  EXPECT_GT(feed.get_vadjustment()->get_value(), top) << "the feed scrolled with the focus";
}

// The arrow keys, Home and End move the focus from item to item and scroll to it; the focus
// lands on a widget showing the product it should.
TEST_F(KeyboardTest, ArrowKeysHomeAndEndMoveBetweenTilesAndReleaseRows) {
  struct Case {
    Section section;
    // Keys pressed in turn, and the product whose item then holds the focus.
    std::vector<std::pair<const char*, std::size_t>> keys;
  };
  const std::size_t last = store->apps.get().size() - 1;
  const Case cases[] = {
      {Section::apps, {{"Right", 1}, {"Down", 3}, {"Left", 2}, {"End", last}, {"Home", 0}}},
      {Section::releases, {{"Down", 1}, {"Down", 2}, {"End", last}, {"Up", last - 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section.rawValue()));
    open(c.section);
    LazyList& list = shownList();
    ASSERT_TRUE(tabTo(list));
    for (const auto& [key, product] : c.keys) {
      SCOPED_TRACE(key);
      person.press(key);
      Gtk::Widget* item = list.cellAt(product);
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(focusIsIn(*item));
      const auto texts = visibleTexts(*item);
      EXPECT_EQ(texts.at(c.section == Section::apps ? 1 : 0), store->apps.get()[product].name);
      const auto shown = boundsInWindow(*item);
      const auto view = boundsInWindow(*root().screen());
      EXPECT_GE(shown.origin.y, view.origin.y) << "scrolled into view";
      EXPECT_LE(shown.origin.y + shown.size.height, view.origin.y + view.size.height);
    }
  }
}

// A search that narrows the grid past the tile Tab would come back to, even to nothing, and a
// search cleared again: Tab comes back to the product last focused, wherever it is now.
TEST_F(KeyboardTest, TheTileLeftIsFoundAgainAcrossASearch) {
  struct Case {
    const char* what;
    // Keys that move from the first tile to the one left, and its product.
    std::vector<const char*> moves;
    const char* left;
    const char* search;
    // The product Tab reaches while the search holds, if any is shown.
    const char* duringSearch;
  };
  const Case cases[] = {
      {"narrowed to nothing", {"End"}, "Sagewick", "zz", nullptr},
      {"narrowed to one other", {"End"}, "Sagewick", "zub", "Zub"},
      {"narrowed to the one left", {"Right", "Right"}, "Zub", "zub", "Zub"},
      {"narrowed to a few without it", {"Right", "Right"}, "Zub", "mo", nullptr},
  };
  open(Section::apps);
  LazyList& grid = shownList();
  const auto focusedName = [&]() -> std::string {
    Gtk::Widget* focus = window->get_focus();
    if (!focus || !focusIsIn(grid)) return "";
    return visibleTexts(*focus).at(1);
  };
  const auto clearSearch = [&] {
    person.press("a", true);
    person.press("BackSpace");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    person.press("f", true);
    clearSearch();
    person.press("Tab");
    person.press("Home");
    for (const char* key : c.moves) person.press(key);
    ASSERT_EQ(focusedName(), c.left);
    person.press("Tab", false, true);
    ASSERT_TRUE(focusIsIn(root().topBar().searchField()));
    person.type(c.search);
    // Entering the narrowed grid would focus another product: only where it is the case's.
    if (c.duringSearch || grid.count() == 0) {
      person.press("Tab");
      EXPECT_EQ(focusedName(), c.duringSearch ? c.duringSearch : "");
      person.press("Tab", false, true);
      ASSERT_TRUE(focusIsIn(root().topBar().searchField()));
    }
    clearSearch();
    person.press("Tab");
    EXPECT_EQ(focusedName(), c.duringSearch ? c.duringSearch : c.left)
        << "Tab comes back to the product last focused";
  }
}

}  // namespace
}  // namespace velmora::testing
