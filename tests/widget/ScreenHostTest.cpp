/*
 * Checks what becomes of a section's screen while another section is in view, and what it shows on
 * return. Most tests open a section, leave it, change the store or the search, and open it again.
 * Screens are reached through the root view, and their contents are read as texts or as a list's
 * item count. Where each case must start with no screen visited, the loop replaces both the store
 * and the window before it begins.
 */
#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include <functional>

#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

ProductApp product(std::string name) {
  return ProductApp(std::move(name), "Tools", "1", "Active", {"Linux"}, "N/A", "Local");
}

// Names run from "Product 0" to count - 1; a count of zero gives an empty array.
std::vector<ProductApp> products(int count) {
  std::vector<ProductApp> made;
  for (int i = 0; i < count; ++i) made.push_back(product("Product " + std::to_string(i)));
  return made;
}

// Every label's text under `widget`, shown or not: what a hidden screen would show.
std::vector<std::string> allTexts(Gtk::Widget& widget) {
  std::vector<std::string> texts;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (auto* label = dynamic_cast<Gtk::Label*>(child)) texts.push_back(label->get_text());
    // Depth first, a label before whatever lies beneath it, so at(0) is the first label in tree
    // order.
    auto deeper = allTexts(*child);
    texts.insert(texts.end(), deeper.begin(), deeper.end());
  }
  return texts;
}

// How many products or events a screen has taken from the store, read without showing it.
std::string itemsOf(Gtk::Widget& screen) {
  // The cast throws for a widget that is not a Screen, and the screen must have a list, as its
  // pointer is used unchecked.
  return std::to_string(dynamic_cast<Screen&>(screen).list()->count());
}

struct KeptScreen {
  Section section;
  // What of the store the screen holds now, as a text to compare.
  std::function<std::string(Gtk::Widget&)> holds;
};

// Each reader gives the product count as digits, so one expected text such as "4" serves the
// dashboard's label and the lists alike.
const KeptScreen storeScreens[] = {
    {Section::command,
     [](Gtk::Widget& screen) { return allTexts(screen).at(0); }},  // the Tracked Products value
    {Section::apps, itemsOf},
    {Section::releases, itemsOf},
};

using ScreenHostTest = WindowTest;

TEST_F(ScreenHostTest, ASectionShownAgainIsTheSameScreenAtTheTopWithNoFocusInside) {
  // Enough products that the content is taller than the window and the wheel has somewhere to go.
  store->apps = products(500);
  for (Section section : {Section::apps, Section::releases}) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    Gtk::Widget* first = root().screen();
    auto& scroll = dynamic_cast<Gtk::ScrolledWindow&>(*first);
    person.scroll(scroll, 10);
    ASSERT_GT(scroll.get_vadjustment()->get_value(), 0) << "the wheel scrolled the screen";
    auto buttons = descendants<Gtk::Button>(scroll);
    // Meant to leave the focus inside the screen before it is hidden; a screen without buttons
    // skips this.
    if (!buttons.empty()) person.click(*buttons.back());

    open(Section::systems);
    open(section);
    EXPECT_EQ(root().screen(), first) << "kept, not built again";
    EXPECT_EQ(scroll.get_vadjustment()->get_value(), 0);
    Gtk::Widget* focus = window->get_focus();
    // No focus at all passes as well; only a focus below the scrolled screen fails.
    EXPECT_FALSE(focus && focus->is_ancestor(scroll)) << "no focus inside the screen";
  }
}

// Typed in another section, before the grid's first visit, while it is hidden or after a store
// change has let it go, the search filters the grid by the time it is shown; a hidden grid
// filters nothing meanwhile.
TEST_F(ScreenHostTest, TheSearchTypedElsewhereFiltersTheGridWhenItIsShown) {
  struct Case {
    const char* what;
    bool visitedBefore;
    bool storeChangesWhileHidden;
  };
  const Case cases[] = {
      {"first visit", false, false}, {"shown again", true, false}, {"built afresh", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window goes first, since it was opened on the store that the next line destroys.
    window.reset();
    store = std::make_unique<VelmoraStore>();
    WindowTest::SetUp();
    LazyList* hidden = nullptr;
    if (c.visitedBefore) {
      open(Section::apps);
      hidden = &shownList();
    }
    open(Section::releases);
    if (c.storeChangesWhileHidden) {
      // The seeded products again in a new array: the names to search stay the same, yet the store
      // has changed.
      store->apps = VelmoraStore().apps.get();
      settle();
      // The change may have destroyed the hidden grid, so the pointer must not be read below.
      hidden = nullptr;
    }
    person.click(root().topBar().searchField());
    person.type("zub");
    if (hidden) {
      // All 20 seeded products are still listed, though the search already says "zub".
      EXPECT_EQ(hidden->count(), 20u) << "the hidden grid filtered";
    }

    open(Section::apps);
    EXPECT_EQ(tileNames(*root().screen()), (std::vector<std::string>{"Zub"}));
    open(Section::command);
    open(Section::apps);
    EXPECT_EQ(root().topBar().searchField().get_text(), "zub");
    EXPECT_EQ(tileNames(*root().screen()), (std::vector<std::string>{"Zub"}));
  }
}

TEST_F(ScreenHostTest, AHiddenScreenKeepsNoReplacedProductsAliveAndShowsTheNewOnesFirst) {
  for (const KeptScreen& kept : storeScreens) {
    SCOPED_TRACE(std::string(kept.section.rawValue()));
    window.reset();
    store = std::make_unique<VelmoraStore>();
    WindowTest::SetUp();
    store->apps = products(2);
    open(kept.section);
    open(Section::settings);

    // A weak pointer does not keep the array alive itself, so it expires once the store and the
    // screens have let go.
    const std::weak_ptr<const std::vector<ProductApp>> replaced = store->apps.shared();
    store->apps = products(3);
    // Two changes before one settle(): the screen must come back with 4 products, not with the 3
    // in between.
    store->apps = products(4);
    settle();
    EXPECT_TRUE(replaced.expired()) << "the hidden screen keeps the replaced products alive";

    open(kept.section);
    EXPECT_EQ(kept.holds(*root().screen()), "4") << "shown again, it shows the store as it is";
  }
}

TEST_F(ScreenHostTest, TheScreenInViewFollowsTheStoreInTheNextIdlePass) {
  for (const KeptScreen& kept : storeScreens) {
    SCOPED_TRACE(std::string(kept.section.rawValue()));
    open(kept.section);
    store->apps = products(7);
    settle();
    EXPECT_EQ(kept.holds(*root().screen()), "7");
    // Leaves a count other than 7, so the next section opens on 20 products and can reach 7 only
    // by following the change.
    store->apps = products(20);
    settle();
  }
}

TEST_F(ScreenHostTest, TheSecurityFeedShownAgainShowsEventsChangedWhileHidden) {
  open(Section::security);
  ASSERT_EQ(shownList().count(), store->securityEvents.get().size());
  open(Section::command);
  store->securityEvents = {};
  settle();
  open(Section::security);
  EXPECT_EQ(shownList().count(), 0u) << "the stance and the card's heading alone";
}

TEST_F(ScreenHostTest, TabFromTheSearchFieldStartsAtTheFirstRowAgain) {
  struct Case {
    Section section;
    // Keys that take the focus further into the list.
    std::vector<const char*> onwards;
  };
  const Case cases[] = {{Section::apps, {"Right", "Right", "Right"}},
                        {Section::releases, {"Down", "Down"}}};
  person.focus(*window);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section.rawValue()));
    open(c.section);
    LazyList& list = shownList();
    // What the row holding the focus shows; nothing when the focus is not in the list.
    const auto focusedRow = [&] {
      // The focus may be on a widget deep inside a row, so this climbs to the list's direct child;
      // it ends at null when the list is not among the ancestors.
      Gtk::Widget* row = window->get_focus();
      while (row && row->get_parent() != &list) row = row->get_parent();
      return row ? visibleTexts(*row) : std::vector<std::string>{};
    };
    const auto tabIn = [&] {
      person.click(root().topBar().searchField());
      person.press("Tab");
      return focusedRow();
    };
    const auto first = tabIn();
    ASSERT_FALSE(first.empty()) << "Tab goes from the search field into the list";
    for (const char* key : c.onwards) person.press(key);
    // Proves that the keys moved the focus; otherwise the last check would pass with nothing to
    // forget.
    ASSERT_NE(focusedRow(), first);

    open(Section::systems);
    open(c.section);
    // The list reference dates from before the section was left, so this relies on the same screen
    // being shown again.
    EXPECT_EQ(tabIn(), first) << "the list forgot where the focus was";
  }
}

}  // namespace
}  // namespace velmora::testing
