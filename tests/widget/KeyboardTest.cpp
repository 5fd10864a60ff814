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

  // Presses Tab until `widget` holds the focus; false if it never does.
  bool tabTo(Gtk::Widget& widget, int limit = 12) {
    for (int i = 0; i < limit && !focusIsIn(widget); ++i) person.press("Tab");
    return focusIsIn(widget);
  }
};

TEST_F(KeyboardTest, TabVisitsEverySidebarRowInOrderThenTheSearchField) {
  std::vector<Gtk::Widget*> expected;
  for (Section section : Section::allCases()) expected.push_back(&root().sidebarRow(section));
  expected.push_back(&root().searchField());

  ASSERT_TRUE(tabTo(*expected.front()));
  for (std::size_t i = 1; i < expected.size(); ++i) {
    person.press("Tab");
    EXPECT_TRUE(focusIsIn(*expected[i])) << "stop " << i;
  }
  EXPECT_TRUE(window->get_focus_visible()) << "the focus ring shows";

  // Shift+Tab walks back.
  person.press("Tab", false, true);
  EXPECT_TRUE(focusIsIn(root().sidebarRow(Section::settings)));
}

TEST_F(KeyboardTest, EnterOrSpaceOnARowSelectsIt) {
  const std::pair<const char*, Section> cases[] = {
      {"Return", Section::systems},
      {"space", Section::revenue},
      {"KP_Enter", Section::security},
  };
  for (const auto& [key, section] : cases) {
    SCOPED_TRACE(key);
    Gtk::Button& row = root().sidebarRow(section);
    // From wherever the last case left the focus, on round to the row.
    ASSERT_TRUE(tabTo(row));
    EXPECT_NE(root().selected(), section) << "reaching a row does not select it";
    person.press(key);
    EXPECT_EQ(root().selected(), section);
    EXPECT_TRUE(row.has_css_class("vm-selected"));
    EXPECT_EQ(root().title().get_text().raw(), std::string(section.rawValue()));
    EXPECT_TRUE(focusIsIn(row)) << "the focus stays on the row";
  }
}

TEST_F(KeyboardTest, TypingInTheSearchFieldReachedByTabFiltersTheGrid) {
  ASSERT_TRUE(tabTo(root().sidebarRow(Section::apps)));
  person.press("Return");
  ASSERT_TRUE(tabTo(root().searchField()));
  person.type("zub");
  EXPECT_EQ(root().search(), "zub");
  EXPECT_EQ(tileNames(*root().screen()), (std::vector<std::string>{"Zub"}));
}

TEST_F(KeyboardTest, TabGoesOnFromTheSearchFieldToEachOpenReleaseButton) {
  ASSERT_TRUE(tabTo(root().sidebarRow(Section::releases)));
  person.press("space");
  ASSERT_TRUE(tabTo(root().searchField()));
  // The list builds only the rows in view: at the minimum size, the first few.
  const auto buttons = descendants<Gtk::Button>(*root().screen());
  ASSERT_GE(buttons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    person.press("Tab");
    EXPECT_TRUE(focusIsIn(*buttons[i])) << "button " << i;
  }
  // Pressing one changes nothing.
  person.press("Return");
  EXPECT_EQ(root().selected(), Section::releases);
  EXPECT_TRUE(focusIsIn(*buttons[2]));
}

TEST_F(KeyboardTest, ArrowKeysScrollTheSecurityFeed) {
  std::vector<SecurityEvent> events;
  for (int i = 0; i < 200; ++i) {
    events.emplace_back(SecurityEvent::Time{}, "A", SecurityEvent::Severity::info,
                        "Event " + std::to_string(i), "Local");
  }
  store->securityEvents = std::move(events);
  ASSERT_TRUE(tabTo(root().sidebarRow(Section::security)));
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

}  // namespace
}  // namespace velmora::testing
