// The window controls in the top bar answer the pointer at once: a control pointed at shows its
// hover fill in the next frame, in full, as nothing in the window fades or animates.
#include <gtkmm/button.h>
#include <gtkmm/windowcontrols.h>

#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using WindowControlsTest = WindowTest;

// A point this far inside a control is clear of its border and of its symbol.
constexpr double inset = 3;

TEST_F(WindowControlsTest, APointedControlShowsItsHoverFillInTheNextFrame) {
  const auto controls = descendants<Gtk::WindowControls>(root().topBar());
  ASSERT_EQ(controls.size(), 1u);
  const auto buttons = descendants<Gtk::Button>(*controls.front());
  ASSERT_FALSE(buttons.empty());
  // The top bar's fill lies under the controls.
  const Pixel bar = blended(theme::topBarBackground(), Pixel{});
  for (Gtk::Button* button : buttons) {
    SCOPED_TRACE(button->get_css_classes().front().raw());
    const auto fillOf = [&] {
      const auto bounds = boundsInWindow(*button);
      return WindowPixels(*window).at(bounds.origin.x + inset,
                                      bounds.origin.y + bounds.size.height / 2);
    };
    EXPECT_TRUE(samePixel(fillOf(), bar)) << "before it is pointed at";
    person.pointAt(*button);
    ASSERT_TRUE((button->get_state_flags() & Gtk::StateFlags::PRELIGHT) ==
                Gtk::StateFlags::PRELIGHT);
    EXPECT_TRUE(samePixel(fillOf(), blended(theme::buttonHoverFill(), bar)));
  }
}

}  // namespace
}  // namespace velmora::testing
