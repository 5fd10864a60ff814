/*
 * Each test moves the keyboard focus to some starting place, sends Ctrl+F through the fixture's
 * `person`, and checks that the focus is now in the search field of the window being used. Search
 * text, section and screen are read again afterwards, because the shortcut may move the focus and
 * nothing more. The last test repeats this with two windows on one store, where the window clicked
 * last is the one that must answer.
 */
#include <gtkmm/button.h>

#include <functional>

#include "screens/ApplicationsView.h"
#include "support/AppWindow.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// Ctrl+F, pressed as a person presses it, from wherever the keyboard happens to be.
class SearchShortcutTest : public WindowTest {
 protected:
  // The focus may rest on a widget inside the field, so a descendant counts as well as the field
  // itself. A window without a focus gives false.
  bool focusIsIn(Gtk::Window& in, Gtk::Widget& widget) {
    Gtk::Widget* focus = in.get_focus();
    return focus && (focus == &widget || focus->is_ancestor(widget));
  }

  void typeSearch(RootView& view, std::string_view text) {
    person.click(view.topBar().searchField());
    person.type(text);
  }

  void pressCtrlF() { person.press("f", true); }
};

// Where the keyboard is when Ctrl+F is pressed, in which section.
struct Start {
  const char* where;
  Section section;
  // Null stands for no focus at all, and the test then clears the window's focus.
  std::function<Gtk::Widget*(RootView&)> focus;
};

Gtk::Widget* firstButtonOnScreen(RootView& root) {
  const auto buttons = descendants<Gtk::Button>(*root.screen());
  return buttons.empty() ? nullptr : buttons.front();
}

// The cast to a reference throws std::bad_cast when the screen is not a Screen, so this serves
// only sections that show one.
Gtk::Widget* firstItemOnScreen(RootView& root) {
  return dynamic_cast<Screen&>(*root.screen()).list()->cells().at(0);
}

TEST_F(SearchShortcutTest, MovesTheKeyboardToTheSearchFieldAndChangesNothingElse) {
  const Start starts[] = {
      {"nowhere", Section::command, [](RootView&) { return nullptr; }},
      {"a sidebar row", Section::systems,
       [](RootView& root) { return &root.sidebar().row(Section::revenue); }},
      {"a button on the screen", Section::releases, firstButtonOnScreen},
      {"the security feed", Section::security, firstItemOnScreen},
      {"the grid", Section::apps, firstItemOnScreen},
      {"the search field itself", Section::apps,
       [](RootView& root) { return &root.topBar().searchField(); }},
  };
  // Typed once, before the loop, so "o" has to survive each change of section and each Ctrl+F that
  // follows.
  typeSearch(root(), "o");
  for (const Start& start : starts) {
    SCOPED_TRACE(start.where);
    open(start.section);
    if (Gtk::Widget* widget = start.focus(root())) {
      ASSERT_TRUE(widget->grab_focus());
    } else {
      window->unset_focus();
    }
    // Taken after the section is open and before the key: the pointer shows a rebuilt screen, the
    // names a changed filter.
    Gtk::Widget* screen = root().screen();
    const std::vector<std::string> tiles = tileNames(*screen);

    pressCtrlF();
    EXPECT_TRUE(focusIsIn(*window, root().topBar().searchField()));
    EXPECT_EQ(root().topBar().searchField().get_text().raw(), "o");
    EXPECT_EQ(root().search().raw(), "o");
    EXPECT_EQ(root().selected(), start.section);
    EXPECT_EQ(root().screen(), screen) << "the screen is not built again";
    EXPECT_EQ(tileNames(*screen), tiles);
  }
}

TEST_F(SearchShortcutTest, TypingAfterItGoesIntoTheSearchField) {
  open(Section::apps);
  pressCtrlF();
  person.type("zub");
  EXPECT_EQ(root().search().raw(), "zub");
  EXPECT_EQ(tileNames(*root().screen()), (std::vector<std::string>{"Zub"}));
}

TEST_F(SearchShortcutTest, WorksInEveryWindowOnItsOwnField) {
  auto other = support::openWindow(*store);
  settle();
  RootView& otherRoot = other->rootView();
  typeSearch(root(), "mo");
  typeSearch(otherRoot, "zu");
  // This takes the focus off the second window's field, so Ctrl+F has real work to do there.
  person.click(otherRoot.sidebar().row(Section::settings));
  Gtk::Widget* firstFocus = window->get_focus();

  pressCtrlF();
  EXPECT_TRUE(focusIsIn(*other, otherRoot.topBar().searchField()));
  EXPECT_EQ(otherRoot.search().raw(), "zu");
  EXPECT_EQ(otherRoot.selected(), Section::settings);
  EXPECT_EQ(window->get_focus(), firstFocus) << "the other window's keyboard stays where it was";
  EXPECT_EQ(root().search().raw(), "mo");

  person.click(root().sidebar().row(Section::releases));
  pressCtrlF();
  EXPECT_TRUE(focusIsIn(*window, root().topBar().searchField()));
  EXPECT_EQ(root().search().raw(), "mo");
  EXPECT_EQ(root().selected(), Section::releases);
  other.reset();
  settle();
}

}  // namespace
}  // namespace velmora::testing
