#include <gtkmm/box.h>

#include "support/FrameWatch.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"
#include "widgets/LazyList.h"

namespace velmora::testing {
namespace {

// A window's first visit to a section with a list, which builds the section's screen.
class FirstFrameTest : public WindowTest, public ::testing::WithParamInterface<Section> {};

// Where a widget lies in its window, top and bottom, as last laid out.
struct Extent {
  float top = 0;
  float bottom = 0;
};

Extent extentOf(Gtk::Widget& widget) {
  const auto bounds = boundsInWindow(widget);
  return {bounds.origin.y, bounds.origin.y + bounds.size.height};
}

// The first box above `widget` with a style class.
Gtk::Widget* enclosing(Gtk::Widget& widget, const char* style) {
  for (Gtk::Widget* above = widget.get_parent(); above; above = above->get_parent()) {
    if (above->has_css_class(style)) return above;
  }
  return nullptr;
}

// A list screen's first frame, the one painted as it is first shown, lays the list out at the
// height of its rows: none spills out of the list, and a card around it ends its padding below the
// last one. The list's height counted before its rows were measured would be one frame's
// mistake.
TEST_P(FirstFrameTest, AListScreenFirstShownHoldsItsRows) {
  const Section section = GetParam();
  support::FrameWatch frames(*window);
  std::vector<Extent> cells;
  Extent list, card;
  bool carded = false;
  root().sidebar().row(section).activate();
  const auto painted = frames.nextFrameWhere([&] {
    auto* screen = dynamic_cast<Screen*>(root().screen());
    if (!screen || !screen->list() || !screen->list()->get_mapped()) return false;
    auto& shown = dynamic_cast<LazyList&>(*screen->list());
    list = extentOf(shown);
    for (Gtk::Widget* cell : shown.cells()) cells.push_back(extentOf(*cell));
    if (Gtk::Widget* around = enclosing(shown, "vm-card")) {
      card = extentOf(*around);
      carded = true;
    }
    return true;
  });
  ASSERT_TRUE(painted) << "the screen was painted";
  ASSERT_FALSE(cells.empty());
  for (const Extent& cell : cells) {
    EXPECT_GE(cell.top, list.top);
    EXPECT_LE(cell.bottom, list.bottom) << "a row spills out of the list";
  }
  if (carded) {
    EXPECT_EQ(card.bottom - cells.back().bottom, theme::card.padding)
        << "the card ends its padding below its last row";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryListScreen, FirstFrameTest,
                         ::testing::Values(Section::security, Section::releases, Section::apps),
                         [](const ::testing::TestParamInfo<Section>& info) {
                           return std::string(info.param.rawValue());
                         });

}  // namespace
}  // namespace velmora::testing
