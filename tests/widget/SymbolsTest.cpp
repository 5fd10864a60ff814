#include <giomm/file.h>
#include <gtkmm/icontheme.h>

#include <fstream>
#include <sstream>

#include "app/Section.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

// Every symbol the screens draw, by the name the screens use.
std::vector<std::string_view> symbolNames() {
  // The loop below adds the section icons; a symbol drawn elsewhere must be listed here by hand to
  // be covered.
  std::vector<std::string_view> names = {
      "sterlingsign.circle.fill", "square.stack.3d.up.fill", "shield.lefthalf.filled",
      "checkmark.shield.fill",    "network.slash",           "doc.text.magnifyingglass"};
  for (Section section : Section::allCases()) names.push_back(section.icon());
  return names;
}

TEST(Symbols, EveryNameUsedHasAnIconInTheBundledSet) {
  const auto icons = Gtk::IconTheme::get_for_display(Gdk::Display::get_default());
  for (std::string_view name : symbolNames()) {
    SCOPED_TRACE(std::string(name));
    const std::string_view icon = theme::iconName(name);
    // Empty means the theme maps no icon to the name, as for the unknown symbol below. A mapping
    // to an icon the set lacks fails on the next check.
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(icons->has_icon(std::string(icon)));
  }
  EXPECT_TRUE(theme::iconName("no.such.symbol").empty());
}

// Pre-rendered symbolic pictures where the build has GTK's tool for them, the SVGs themselves
// where it does not (GTK 4.23 on): either way from the bundled set, and recoloured.
TEST(Symbols, EverySizeDrawnComesFromTheShippedSymbolicFiles) {
  const auto icons = Gtk::IconTheme::get_for_display(Gdk::Display::get_default());
  const int sizes[] = {theme::textSymbolSize, theme::emptyState.symbolSize};
  for (std::string_view name : symbolNames()) {
    for (int size : sizes) {
      for (int scale : {1, 2}) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(size) + "x" +
                     std::to_string(scale));
        auto icon = icons->lookup_icon(std::string(theme::iconName(name)), size, scale);
        ASSERT_TRUE(icon->get_file());
        const std::string uri = icon->get_file()->get_uri();
        EXPECT_TRUE(uri.starts_with("resource:")) << uri;
        EXPECT_TRUE(uri.ends_with(VELMORA_SYMBOL_FILE_ENDING)) << uri;
        EXPECT_TRUE(icon->is_symbolic()) << "it takes the colour of its text";
      }
    }
  }
}

using SymbolsInWindowTest = WindowTest;

bool svgLoaderLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream mapped;
  mapped << maps.rdbuf();
  return mapped.str().find("librsvg") != std::string::npos;
}

// The app's symbols are pictures, so it runs where the SVG loader is not installed. GTK 4.18's
// own window controls are SVG symbols (Adwaita 48's), and load it with the window: from then on
// what is checked is that the sections add nothing to what the window itself needs.
TEST_F(SymbolsInWindowTest, NoSectionLoadsAnSvgRenderer) {
  const bool loadedWithTheWindow = svgLoaderLoaded();
  if (!GTK_CHECK_VERSION(4, 18, 0)) {
    EXPECT_FALSE(loadedWithTheWindow) << "the bare window started the SVG loader";
  }
  for (Section section : Section::allCases()) open(section);
  if (!loadedWithTheWindow) {
    EXPECT_FALSE(svgLoaderLoaded()) << "drawing the symbols started the SVG loader";
  }
}

}  // namespace
}  // namespace velmora::testing
