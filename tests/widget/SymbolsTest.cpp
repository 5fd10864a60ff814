#include <gtkmm/icontheme.h>

#include "app/Section.h"
#include "screens/Theme.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// Every symbol the screens draw, by the name the screens use.
TEST(Symbols, EveryNameUsedHasAnIconInTheBundledSet) {
  std::vector<std::string_view> names = {
      "sterlingsign.circle.fill", "square.stack.3d.up.fill", "shield.lefthalf.filled",
      "checkmark.shield.fill",    "network.slash",           "doc.text.magnifyingglass"};
  for (Section section : Section::allCases()) names.push_back(section.icon());
  const auto icons = Gtk::IconTheme::get_for_display(Gdk::Display::get_default());
  for (std::string_view name : names) {
    SCOPED_TRACE(std::string(name));
    const std::string_view icon = theme::iconName(name);
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(icons->has_icon(std::string(icon)));
  }
  EXPECT_TRUE(theme::iconName("no.such.symbol").empty());
}

}  // namespace
}  // namespace velmora::testing
