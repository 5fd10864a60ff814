/*
 * Presses Ctrl+F with the keyboard in different places and checks that it moves to the search
 * field of the window in use, and that nothing else changes. The first test starts from a table of
 * focus positions, the second types straight after the shortcut, and the third runs two windows on
 * one store. Since key presses go to whichever window has the keyboard, a click in a window
 * decides which one the shortcut acts on.
 */
#include <gtkmm/button.h>

#include <functional>

#include "screens/ApplicationsView.h"
#include "screens/SecurityView.h"
#include "tests/widget/WindowTest.h"
#include "theme/ThemeMetrics.h"

namespace velmora::testing {
namespace {

// Ctrl+F, pressed as a person presses it, from wherever the keyboard happens to be.
class SearchShortcutTest : public WindowTest {
 protected:
  // Asks the window for its own focus widget, which it keeps even while another window has the
  // keyboard. A GTK entry hands its focus to a text widget inside it, so a descendant of `widget`
  // counts too.
  bool focusIsIn(Gtk::Window& in, Gtk::Widget& widget) {
    Gtk::Widget* focus = in.get_focus();
    return focus && (focus == &widget || focus->is_ancestor(widget));
  }

  void typeSearch(RootView& view, std::string_view text) {
    person.click(view.searchField());
    person.type(text);
  }

  void pressCtrlF() { person.press("f", true); }
};

// Where the keyboard is when Ctrl+F is pressed, in which section.
struct Start {
  const char* where;
  Section section;
  // Called only after the section is open, since the widget it looks up belongs to that screen.
  // Null means no widget should have the focus.
  std::function<Gtk::Widget*(RootView&)> focus;
};

Gtk::Widget* firstButtonOnScreen(RootView& root) {
  const auto buttons = descendants<Gtk::Button>(*root.screen());
  return buttons.empty() ? nullptr : buttons.front();
}

TEST_F(SearchShortcutTest, MovesTheKeyboardToTheSearchFieldAndChangesNothingElse) {
  const Start starts[] = {
      {"nowhere", Section::command, [](RootView&) { return nullptr; }},
      {"a sidebar row", Section::systems,
       [](RootView& root) { return &root.sidebarRow(Section::revenue); }},
      {"a button on the screen", Section::releases, firstButtonOnScreen},
      {"the security feed", Section::security,
       [](RootView& root) {
         return dynamic_cast<SecurityView&>(*root.screen()).events().cells()[0];
       }},
      {"the grid", Section::apps,
       [](RootView& root) {
         // The grid is already filtered by the "o" typed before the loop, so at least one product
         // must match for cell 0 to exist.
         return dynamic_cast<ApplicationsView&>(*root.screen()).grid().cells()[0];
       }},
      {"the search field itself", Section::apps,
       [](RootView& root) { return &root.searchField(); }},
  };
  // One letter stays in the field through every case, so a shortcut that cleared the field or
  // typed its own "f" would show up as something other than "o".
  typeSearch(root(), "o");
  for (const Start& start : starts) {
    SCOPED_TRACE(start.where);
    open(start.section);
    if (Gtk::Widget* widget = start.focus(root())) {
      // `grab_focus()` returns false when the widget cannot take the focus, and the case would
      // then not start where it says.
      ASSERT_TRUE(widget->grab_focus());
    } else {
      window->unset_focus();
    }
    Gtk::Widget* screen = root().screen();
    // Only the applications screen has a filtered list to compare; the 0 for other sections is not
    // read.
    const std::size_t shown = root().selected() == Section::apps
                                  ? dynamic_cast<ApplicationsView&>(*screen).filtered().size()
                                  : 0;

    pressCtrlF();
    EXPECT_TRUE(focusIsIn(*window, root().searchField()));
    EXPECT_EQ(root().searchField().get_text().raw(), "o");
    EXPECT_EQ(root().search().raw(), "o");
    EXPECT_EQ(root().selected(), start.section);
    EXPECT_EQ(root().screen(), screen) << "the screen is not built again";
    if (root().selected() == Section::apps) {
      EXPECT_EQ(dynamic_cast<ApplicationsView&>(*screen).filtered().size(), shown);
    }
  }
}

TEST_F(SearchShortcutTest, TypingAfterItGoesIntoTheSearchField) {
  open(Section::apps);
  pressCtrlF();
  person.type("zub");
  EXPECT_EQ(root().search().raw(), "zub");
  ASSERT_EQ(dynamic_cast<ApplicationsView&>(*root().screen()).filtered().size(), 1u);
}

TEST_F(SearchShortcutTest, WorksInEveryWindowOnItsOwnField) {
  auto other = std::make_unique<MainWindow>(*store);
  other->set_default_size(theme::window.minimumWidth, theme::window.minimumHeight);
  other->present();
  settle();
  RootView& otherRoot = other->rootView();
  // Different texts in the two fields make any mix-up between the windows visible.
  typeSearch(root(), "mo");
  typeSearch(otherRoot, "zu");
  // Takes the keyboard out of the second window's search field but leaves it in that window, so
  // the shortcut has to move it back.
  person.click(otherRoot.sidebarRow(Section::settings));
  Gtk::Widget* firstFocus = window->get_focus();

  pressCtrlF();
  EXPECT_TRUE(focusIsIn(*other, otherRoot.searchField()));
  EXPECT_EQ(otherRoot.search().raw(), "zu");
  EXPECT_EQ(otherRoot.selected(), Section::settings);
  EXPECT_EQ(window->get_focus(), firstFocus) << "the other window's keyboard stays where it was";
  EXPECT_EQ(root().search().raw(), "mo");

  // Now the other way round: the click brings the keyboard to the first window, and Ctrl+F must
  // act there.
  person.click(root().sidebarRow(Section::releases));
  pressCtrlF();
  EXPECT_TRUE(focusIsIn(*window, root().searchField()));
  EXPECT_EQ(root().search().raw(), "mo");
  EXPECT_EQ(root().selected(), Section::releases);
  // Closes the second window while the store it shares still exists.
  other.reset();
  settle();
}

}  // namespace
}  // namespace velmora::testing
