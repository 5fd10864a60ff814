// The search field marks the keyboard focus with the gold ring only when the keyboard put it
// there: a person who clicks into the field sees it plain, as designed.
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

enum class Way {
  click,
  // Tab elsewhere first, so the window already shows focus rings.
  clickAfterKeyboard,
  tab,
  // Tab out of a field that was clicked, and Shift+Tab back into it.
  tabBackAfterClick,
};

class SearchFocusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    person.focus(*window);
  }

  bool searchHasFocus() {
    Gtk::Widget* focus = window->get_focus();
    return focus && (focus == &root().topBar().searchField() ||
                     focus->is_ancestor(root().topBar().searchField()));
  }

  void tabToSearch() {
    constexpr int stops = 12;
    for (int i = 0; i < stops && !searchHasFocus(); ++i) person.press("Tab");
  }

  void reach(Way way) {
    switch (way) {
      case Way::click:
        person.click(root().topBar().searchField());
        break;
      case Way::clickAfterKeyboard:
        person.press("Tab");
        person.click(root().topBar().searchField());
        break;
      case Way::tab:
        tabToSearch();
        break;
      case Way::tabBackAfterClick:
        person.click(root().topBar().searchField());
        person.press("Tab");
        person.press("Tab", false, true);
        break;
    }
  }

  // The field's leading edge, halfway down: inside the ring, where one is drawn.
  Pixel fieldEdge() {
    const WindowPixels pixels(*window);
    const auto field = boundsInWindow(*root().topBar().searchField().get_parent());
    return pixels.at(field.origin.x + theme::focusRing.width / 2.0,
                     field.origin.y + field.size.height / 2);
  }
};

TEST_F(SearchFocusTest, TheRingShowsOnlyAfterTheKeyboardMovedTheFocus) {
  const std::pair<Way, bool> cases[] = {
      {Way::click, false},
      {Way::clickAfterKeyboard, false},
      {Way::tab, true},
      {Way::tabBackAfterClick, true},
  };
  const Pixel plain = pixelOf(theme::panel());
  const Pixel ringed = blended(theme::focusRingColour(), plain);
  for (const auto& [way, ring] : cases) {
    SCOPED_TRACE(static_cast<int>(way));
    // Each case starts from the field without the focus.
    root().sidebar().row(Section::command).grab_focus();
    window->set_focus_visible(false);
    settle();
    ASSERT_EQ(fieldEdge(), plain);

    reach(way);
    ASSERT_TRUE(searchHasFocus());
    EXPECT_TRUE(samePixel(fieldEdge(), ring ? ringed : plain));
    person.type("ab");
    EXPECT_EQ(root().search(), "ab") << "the field takes typing either way";
    root().topBar().searchField().set_text("");
  }
}

}  // namespace
}  // namespace velmora::testing
