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
#include "theme/DarkVariant.h"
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
    // From GTK 4.20 the colour scheme the app asks for, dark, picks the variant over the one the
    // theme's name gives (seen on GTK 4.24).
    {"Adwaita:light", !GTK_CHECK_VERSION(4, 20, 0)},
    {"HighContrast", !GTK_CHECK_VERSION(4, 20, 0)},
    // GTK 4.8 has no theme of this name, and falls back to its light default; GTK 4.18 ships it,
    // dark.
    {"HighContrastInverse", !GTK_CHECK_VERSION(4, 18, 0)},
};

// A point this far inside a fill is clear of its border, its rounded corners and its text.
constexpr double inset = 3;

double lightness(const Pixel& pixel) {
  return (pixel.red + pixel.green + pixel.blue) / (3 * 255.0);
}

// The dark look: light letters on a dark fill.
constexpr double darkFill = 0.3;
constexpr double lightLetters = 0.6;

std::vector<Gtk::Label*> labelsIn(Gtk::Widget& widget) {
  std::vector<Gtk::Label*> labels = descendants<Gtk::Label>(widget);
  labels.erase(std::remove_if(labels.begin(), labels.end(),
                              [](Gtk::Label* label) { return label->get_text().empty(); }),
               labels.end());
  return labels;
}

// Where `widget` lies in `surface`, a window or a popover.
graphene_rect_t boundsIn(Gtk::Widget& widget, Gtk::Widget& surface) {
  graphene_rect_t bounds{};
  EXPECT_TRUE(gtk_widget_compute_bounds(widget.gobj(), surface.gobj(), &bounds));
  return bounds;
}

// The brightest letters of any of the labels on `surface`, as drawn.
Pixel brightestLetters(Gtk::Widget& surface, const WindowPixels& pixels,
                       const std::vector<Gtk::Label*>& labels) {
  Pixel brightest;
  for (Gtk::Label* label : labels) {
    // Only what the surface shows of it.
    const graphene_rect_t shown{
        {0, 0}, {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())}};
    const graphene_rect_t bounds = boundsIn(*label, surface);
    graphene_rect_t drawn;
    if (!graphene_rect_intersection(&bounds, &shown, &drawn)) continue;
    const Pixel letters = pixels.brightestIn(drawn);
    if (lightness(letters) > lightness(brightest)) brightest = letters;
  }
  return brightest;
}

class ThemeLookTest : public WindowTest {
 protected:
  void SetUp() override {
    const char* named = std::getenv("GTK_THEME");
    if (named == nullptr) GTEST_SKIP() << "run by ctest under each theme, with GTK_THEME set";
    const auto* theme = std::find_if(std::begin(themes), std::end(themes),
                                     [named](const ThemeCase& each) { return each.name == named; });
    ASSERT_NE(theme, std::end(themes)) << "no case for GTK_THEME=" << named;
    // The theme is in force: it draws GTK's own widgets light where it has no dark variant.
    ASSERT_EQ(theme::themeDrawsLight(), theme->light)
        << "GTK_THEME=" << named << " is not in force";
    WindowTest::SetUp();
    open(Section::releases);
  }

  Gtk::Button& closeButton() {
    const auto controls = descendants<Gtk::WindowControls>(root().topBar());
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
  Gtk::Widget& field = *root().topBar().searchField().get_parent();
  const auto placeholder = descendants<Gtk::Label>(root().topBar().searchField());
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

// The surfaces GTK draws for the app beside its window, opened by their keys: the Keyboard
// Shortcuts window and the search field's context menu.
TEST_F(ThemeLookTest, TheShortcutsWindowAndTheContextMenuKeepTheDarkLook) {
  person.press("question", true);
  Gtk::Window* shortcuts = nullptr;
  for (Gtk::Window* open : Gtk::Window::list_toplevels()) {
    if (GTK_IS_SHORTCUTS_WINDOW(open->gobj())) shortcuts = open;
  }
  ASSERT_NE(shortcuts, nullptr);
  {
    const WindowPixels pixels(*shortcuts);
    // Its lower right corner is clear of keys and titles.
    const Pixel fill = pixels.at(pixels.width() - 4 * inset, pixels.height() - 4 * inset);
    EXPECT_LT(lightness(fill), darkFill) << "the shortcuts window's fill is " << fill;
    const Pixel letters = brightestLetters(*shortcuts, pixels, labelsIn(*shortcuts));
    EXPECT_GT(lightness(letters), lightLetters) << "its letters are " << letters;
  }
  person.press("Escape");
  person.focus(*window);

  person.click(root().topBar().searchField());
  person.press("F10", false, true);
  Gtk::Widget* menu = nullptr;
  Gtk::Widget& text = *Glib::wrap(
      GTK_WIDGET(gtk_editable_get_delegate(GTK_EDITABLE(root().topBar().searchField().gobj()))));
  for (Gtk::Widget* child = text.get_first_child(); child; child = child->get_next_sibling()) {
    if (GTK_IS_POPOVER(child->gobj()) && child->get_mapped()) menu = child;
  }
  ASSERT_NE(menu, nullptr) << "Shift+F10 opened no context menu";
  const std::vector<Gtk::Label*> items = labelsIn(*menu);
  ASSERT_FALSE(items.empty());
  const WindowPixels pixels(*menu);
  const auto item = boundsIn(*items.front(), *menu);
  const Pixel fill = pixels.at(item.origin.x - inset, item.origin.y + item.size.height / 2);
  EXPECT_LT(lightness(fill), darkFill) << "the context menu's fill is " << fill;
  const Pixel letters = brightestLetters(*menu, pixels, items);
  EXPECT_GT(lightness(letters), lightLetters) << "its letters are " << letters;
  person.press("Escape");
}

}  // namespace
}  // namespace velmora::testing
