/*
 * Puts a lone sidebar in the window and checks that choosing, marking and moving the focus stay
 * separate. A click only emits the signal, which the fixture collects in `chosen`; the highlight
 * changes only through mark(), and Home and End move the focus alone.
 */
#include <vector>

#include "app/Sidebar.h"
#include "support/Settle.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// A sidebar on its own in a real window, in place of the window's content.
class SidebarTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    sidebar = Gtk::make_managed<Sidebar>([] { return 0; });
    sidebar->sectionChosen().connect([this](Section section) { chosen.push_back(section); });
    sidebar->mark(Section::command, "Current section");
    // This replaces the window's former content, so the tests go through `sidebar` instead of
    // root(). The window now owns the managed widget.
    window->set_child(*sidebar);
    settle();
  }

  // Returns all the highlighted rows, so a stale mark left beside the new one shows up.
  std::vector<Section> marked() {
    std::vector<Section> found;
    for (Section section : Section::allCases()) {
      if (sidebar->row(section).has_css_class("vm-selected")) found.push_back(section);
    }
    return found;
  }

  Sidebar* sidebar = nullptr;
  std::vector<Section> chosen;
};

TEST_F(SidebarTest, AClickedRowSaysItsSectionWasChosenAndLeavesTheMarkToItsOwner) {
  person.click(sidebar->row(Section::revenue));
  EXPECT_EQ(chosen, std::vector<Section>{Section::revenue});
  // Nothing here answers the signal with mark(), so the highlight has to stay on Command.
  EXPECT_EQ(marked(), std::vector<Section>{Section::command});
}

TEST_F(SidebarTest, MarkingASectionMovesTheHighlightToItsRowAlone) {
  for (Section section : {Section::apps, Section::settings, Section::command}) {
    SCOPED_TRACE(std::string(section.rawValue()));
    sidebar->mark(section, "Current section");
    settle();
    EXPECT_EQ(marked(), std::vector<Section>{section});
  }
  EXPECT_TRUE(chosen.empty()) << "marking is not choosing";
}

TEST_F(SidebarTest, HomeAndEndGoToTheFirstAndLastRowFromAnyRow) {
  sidebar->row(Section::releases).grab_focus();
  person.press("End");
  EXPECT_EQ(window->get_focus(), &sidebar->row(Section::settings));
  person.press("Home");
  EXPECT_EQ(window->get_focus(), &sidebar->row(Section::command));
  EXPECT_TRUE(chosen.empty()) << "moving is not choosing";
}

}  // namespace
}  // namespace velmora::testing
