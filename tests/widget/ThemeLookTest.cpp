// Runs once under each GTK theme the build names (GTK_THEME, read as GTK starts), as a desktop
// with another theme, or a person who asked for high contrast, starts the app: the window keeps
// its own dark look, its controls included, whatever the theme draws its own widgets with.
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/windowcontrols.h>

#include <cstdlib>
#include <functional>
#include <string_view>

#include "screens/ReleaseRow.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

// The themes the look is checked under, by their GTK_THEME value (empty for none), and whether
// GTK draws its own widgets light under each: where a control left to the theme comes out wrong.
struct ThemeCase {
  std::string_view name;
  bool light;
};
constexpr ThemeCase themes[] = {
    {"", false},  // GTK's default, in the dark variant the app asks for
    {"Adwaita:light", true},
    {"HighContrast", true},
    // GTK 4.8 has no theme of this name, and falls back to its light default; GTK 4.18 ships it,
    // dark.
    {"HighContrastInverse", !GTK_CHECK_VERSION(4, 18, 0)},
};

// A point this far inside a fill is clear of its border, its rounded corners and its text.
constexpr double inset = 3;

class ThemeLookTest : public WindowTest {
 protected:
  void SetUp() override {
    const char* named = std::getenv("GTK_THEME");
    if (named == nullptr) GTEST_SKIP() << "run by ctest under each theme, with GTK_THEME set";
    const auto* theme = std::find_if(std::begin(themes), std::end(themes),
                                     [named](const ThemeCase& each) { return each.name == named; });
    ASSERT_NE(theme, std::end(themes)) << "no case for GTK_THEME=" << named;
    // The theme is in force: a button of GTK's own, outside the app's window, is lettered dark
    // on a light theme and light on a dark one.
    Gtk::Button plain("plain");
    const Gdk::RGBA letters = textColour(plain);
    const double lightness = (letters.get_red() + letters.get_green() + letters.get_blue()) / 3;
    ASSERT_EQ(lightness < 0.5, theme->light) << "GTK_THEME=" << named << " is not in force";
    WindowTest::SetUp();
    open(Section::releases);
  }

  Gtk::Button& closeButton() {
    const auto controls = descendants<Gtk::WindowControls>(root().topBarView());
    EXPECT_EQ(controls.size(), 1u);
    for (Gtk::Button* button : descendants<Gtk::Button>(*controls.at(0))) {
      if (button->has_css_class("close")) return *button;
    }
    ADD_FAILURE() << "the window controls have no close button";
    return *descendants<Gtk::Button>(*controls.at(0)).at(0);
  }

  Gtk::Button& firstOpenRelease() {
    const auto rows = descendants<ReleaseRow>(*root().screen());
    EXPECT_FALSE(rows.empty());
    return rows.at(0)->openRelease();
  }
};

TEST_F(ThemeLookTest, TheControlsKeepTheDarkLook) {
  Gtk::Button& close = closeButton();
  Gtk::Button& openRelease = firstOpenRelease();
  Gtk::Widget& field = *root().searchField().get_parent();
  const auto placeholder = descendants<Gtk::Label>(root().searchField());
  ASSERT_EQ(placeholder.size(), 1u) << "the empty field shows its placeholder";
  const Pixel panel = pixelOf(theme::panel());

  const WindowPixels pixels(*window);
  const auto centreOf = [&pixels](Gtk::Widget& widget) {
    const auto bounds = boundsInWindow(widget);
    return pixels.at(bounds.origin.x + bounds.size.width / 2,
                     bounds.origin.y + bounds.size.height / 2);
  };
  const auto atLeftEdge = [&pixels](Gtk::Widget& widget, double inside) {
    const auto bounds = boundsInWindow(widget);
    return pixels.at(bounds.origin.x + inside, bounds.origin.y + bounds.size.height / 2);
  };
  const struct {
    const char* what;
    std::function<Pixel()> drawn;
    Pixel expected;
  } checks[] = {
      // The cross meets at the middle of the close button, drawn in full there.
      {"the close glyph", [&] { return centreOf(close); }, pixelOf(theme::controlForeground())},
      {"an Open Release button's fill", [&] { return atLeftEdge(openRelease, inset); },
       pixelOf(theme::buttonFill())},
      {"its border", [&] { return atLeftEdge(openRelease, 0); }, pixelOf(theme::buttonBorder())},
      {"its title", [&] { return pixels.brightestIn(boundsInWindow(*openRelease.get_child())); },
       pixelOf(theme::controlForeground())},
      {"the search field's fill", [&] { return atLeftEdge(field, inset); }, panel},
      {"its placeholder", [&] { return pixels.brightestIn(boundsInWindow(*placeholder.front())); },
       blended(theme::placeholderText(), panel)},
  };
  for (const auto& check : checks) {
    EXPECT_TRUE(samePixel(check.drawn(), check.expected)) << check.what;
  }
}

}  // namespace
}  // namespace velmora::testing
