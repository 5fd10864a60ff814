// The keyboard's focus ring as drawn: one ring, around the widget that has the keyboard only,
// outside it, so that it covers nothing of what it marks. GTK marks every ancestor of the focus
// as showing focus, so a rule for a container that can take the keyboard itself would ring it
// too while a widget inside it has the keyboard.
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>

#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using FocusRingTest = WindowTest;

// The widest rounding of a corner that the keyboard can reach.
constexpr int roundest =
    std::max({theme::card.radius, theme::metric.radius, theme::systems.rowRadius});

// Whether (x, y) lies in the band a ring around `bounds` may take: outside the widget, within the
// ring's gap and width of it. A ring follows the widget's rounded corners, into the corners of its
// bounds that the rounding leaves empty.
bool inRingBand(const graphene_rect_t& bounds, int x, int y) {
  const double reach = theme::focusRing.offset + theme::focusRing.width;
  const double left = bounds.origin.x, top = bounds.origin.y;
  const double right = left + bounds.size.width, bottom = top + bounds.size.height;
  const double px = x + 0.5, py = y + 0.5;
  if (px < left - reach || px > right + reach || py < top - reach || py > bottom + reach) {
    return false;
  }
  if (px < left || px > right || py < top || py > bottom) return true;
  // Inside the bounds: only where a corner's rounding leaves them empty, less a pixel that the
  // rounded edge shades.
  const double cornerX = std::clamp(px, left + roundest, right - roundest);
  const double cornerY = std::clamp(py, top + roundest, bottom - roundest);
  return std::hypot(px - cornerX, py - cornerY) > roundest - 1;
}

// Each screen whose content fits the window, so a focus stop never scrolls it.
constexpr Section sections[] = {Section::security, Section::revenue, Section::systems};

TEST_F(FocusRingTest, TabDrawsOneRingOutsideTheFocusedWidgetAndChangesNothingElse) {
  for (Section section : sections) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    Gtk::Widget& screen = *root().screen();
    const graphene_rect_t area = boundsInWindow(screen);
    const int left = static_cast<int>(area.origin.x), top = static_cast<int>(area.origin.y);
    const int right = static_cast<int>(area.origin.x + area.size.width);
    const int bottom = static_cast<int>(area.origin.y + area.size.height);
    // The click that chose the section shows no ring.
    const WindowPixels unfocused(*window);
    int stops = 0;
    for (bool entered = false; stops < 40; ++stops) {
      person.press("Tab");
      Gtk::Widget* focus = window->get_focus();
      const bool inside = focus && focus->is_ancestor(screen);
      if (!inside && entered) break;
      if (!inside) continue;
      entered = true;
      SCOPED_TRACE(G_OBJECT_TYPE_NAME(focus->gobj()));
      const graphene_rect_t bounds = boundsInWindow(*focus);
      const WindowPixels focused(*window);
      int ringPixels = 0, strayPixels = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          if (focused.at(x, y) == unfocused.at(x, y)) continue;
          ++(inRingBand(bounds, x, y) ? ringPixels : strayPixels);
        }
      }
      EXPECT_GT(ringPixels, 0) << "no ring around the focus";
      EXPECT_EQ(strayPixels, 0) << "pixels changed inside the focus or away from its ring";
    }
    EXPECT_GT(stops, 0) << "Tab never reached the screen";
  }
}

}  // namespace
}  // namespace velmora::testing
