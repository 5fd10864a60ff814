/*
 * Drives the whole window through `person` and `open`, then reads back what the sidebar, top bar
 * and screen show. The tests fall into two groups: one follows the selected section through
 * highlight, title, path and screen, the other measures widgets in window coordinates against the
 * sizes in the theme. Sizes are compared only after the window has settled, since a widget's
 * bounds mean nothing before layout.
 */
#include <gtkmm/label.h>

#include "screens/EmptyState.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using ShellTest = WindowTest;

// Goes through all the rows, so a second highlighted row fails as surely as a missing one. The
// text colour is read too, which shows that the stylesheet acts on the class: red near 0 and
// opaque when selected, red near 1 at 0.82 alpha otherwise.
void expectHighlighted(RootView& root, Section selected) {
  for (Section section : Section::allCases()) {
    SCOPED_TRACE(std::string(section.rawValue()));
    Gtk::Button& row = root.sidebar().row(section);
    const bool isSelected = section == selected;
    EXPECT_EQ(row.has_css_class("vm-selected"), isSelected);
    const Gdk::RGBA colour = textColour(row);
    if (isSelected) {
      EXPECT_NEAR(colour.get_red(), 0, 0.01);
      EXPECT_NEAR(colour.get_alpha(), 1, 0.01);
    } else {
      EXPECT_NEAR(colour.get_red(), 1, 0.01);
      EXPECT_NEAR(colour.get_alpha(), 0.82, 0.01);
    }
  }
}

TEST_F(ShellTest, StartsOnCommandWithAnEmptySearch) {
  EXPECT_EQ(window->get_title(), "Velmora");
  EXPECT_EQ(root().selected(), Section::command);
  expectHighlighted(root(), Section::command);
  EXPECT_EQ(root().topBar().title().get_text(), "Command");
  EXPECT_EQ(root().topBar().path().get_text(), "Velmora / Command");
  EXPECT_EQ(root().topBar().searchField().get_text(), "");
  EXPECT_EQ(root().topBar().searchField().get_placeholder_text(), "Search applications");
  EXPECT_EQ(root().search(), "");
}

TEST_F(ShellTest, SidebarShowsBrandRowsAndFooterInOrder) {
  const auto texts = visibleTexts(root().sidebar());
  // The whole list is compared in order, so an added, missing or moved text fails, and a new
  // footer text has to be entered here too.
  const std::vector<std::string> expected = {"V",
                                             "VELMORA",
                                             "Orrin Control Centre",
                                             "Command",
                                             "Applications",
                                             "Revenue",
                                             "Security",
                                             "Releases",
                                             "Systems",
                                             "Settings",
                                             "LOCAL-FIRST \u2022 0.1.0"};
  EXPECT_EQ(texts, expected);
}

TEST_F(ShellTest, AClickOnEachRowMovesTheHighlightTitleAndPathAndKeepsTheSearch) {
  person.click(root().topBar().searchField());
  person.type("mo");
  // Command comes last because the window starts on it; each step is then a real change of
  // section.
  for (Section section : {Section::releases, Section::apps, Section::revenue, Section::security,
                          Section::systems, Section::settings, Section::command}) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    EXPECT_EQ(root().selected(), section);
    expectHighlighted(root(), section);
    EXPECT_EQ(root().topBar().title().get_text().raw(), std::string(section.rawValue()));
    EXPECT_EQ(root().topBar().path().get_text().raw(),
              "Velmora / " + std::string(section.rawValue()));
    EXPECT_EQ(root().topBar().searchField().get_text(), "mo");
    EXPECT_EQ(root().search(), "mo");
  }
}

TEST_F(ShellTest, ClickingTheSelectedRowChangesNothing) {
  // The same pointer afterwards means the same widget, where a rebuilt screen with equal content
  // would go unnoticed by its texts.
  Gtk::Widget* screen = root().screen();
  open(Section::command);
  EXPECT_EQ(root().screen(), screen) << "the screen was not rebuilt";
  expectHighlighted(root(), Section::command);
}

TEST_F(ShellTest, SidebarRowTitlesStartAtTheSameX) {
  std::vector<float> starts;
  for (Section section : Section::allCases()) {
    auto labels = descendants<Gtk::Label>(root().sidebar().row(section));
    // front() below needs a label to exist, so a wrong count ends the test here.
    ASSERT_EQ(labels.size(), 1u);
    starts.push_back(boundsInWindow(*labels.front()).origin.x);
  }
  for (float x : starts) EXPECT_FLOAT_EQ(x, starts.front());
}

// A row is its title's line and the row's padding above and below, no more.
TEST_F(ShellTest, SidebarRowsAreTheirTitleAndTheirPadding) {
  for (Section section : Section::allCases()) {
    SCOPED_TRACE(std::string(section.rawValue()));
    Gtk::Button& row = root().sidebar().row(section);
    const auto title = boundsInWindow(*descendants<Gtk::Label>(row).front());
    const auto bounds = boundsInWindow(row);
    // Equality also catches height from elsewhere, such as a minimum height on buttons. With a
    // title 20 high and a padding of 8, say, the row must be 20 + 2 * 8 = 36.
    EXPECT_EQ(bounds.size.height, title.size.height + 2 * theme::sidebar.rowPaddingVertical);
  }
}

TEST_F(ShellTest, SidebarAndTopBarKeepTheirSizesAsTheWindowGrows) {
  const int sidebarAndDivider = theme::sidebar.width + theme::dividerThickness;
  const int topBarAndDivider = theme::topBar.height + theme::dividerThickness;
  // The first entry's std::pair fixes the element type for the plain braces after it. At 1600 wide
  // the content must get 1600 less the sidebar and its divider.
  for (auto [width, height] : {std::pair{theme::window.minimumWidth, theme::window.minimumHeight},
                               {1600, 1000},
                               {2400, 1400}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    person.resize(*window, width, height);
    EXPECT_EQ(window->get_width(), width);
    EXPECT_EQ(root().sidebar().get_width(), theme::sidebar.width);
    EXPECT_EQ(root().topBar().get_height(), theme::topBar.height);
    // The design's search size belongs to the box around the field, so the parent is measured.
    const auto field = boundsInWindow(*root().topBar().searchField().get_parent());
    EXPECT_EQ(field.size.width, theme::topBar.searchWidth);
    EXPECT_EQ(field.size.height, theme::topBar.searchHeight);
    const auto content = boundsInWindow(*root().screen());
    EXPECT_EQ(content.origin.x, sidebarAndDivider);
    EXPECT_EQ(content.size.width, width - sidebarAndDivider);
    EXPECT_EQ(content.size.height, height - topBarAndDivider);
  }
}

TEST_F(ShellTest, WindowRefusesSizesBelowTheMinimum) {
  // The request must stay below both minimums, or the window could simply take it and prove
  // nothing.
  window->set_default_size(800, 600);
  settle();
  EXPECT_EQ(window->get_width(), theme::window.minimumWidth);
  EXPECT_EQ(window->get_height(), theme::window.minimumHeight);

  // What the window manager is told to enforce when a person drags the window's edge.
  EXPECT_EQ(minimumSizeHint(*window),
            (std::pair{theme::window.minimumWidth, theme::window.minimumHeight}));
}

TEST_F(ShellTest, RevenueShowsItsEmptyState) {
  open(Section::revenue);
  // A screen of another type gives null, and the assertion stops the test before it is used.
  auto* empty = dynamic_cast<EmptyState*>(root().screen());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(visibleTexts(*empty),
            (std::vector<std::string>{"Revenue is unverified",
                                      "Connect or import a real ledger before Velmora reports "
                                      "income. No sample money is presented as live revenue."}));
  // The symbol is not a text, so the list above cannot cover it.
  EXPECT_EQ(empty->icon, "sterlingsign.circle.fill");
}

TEST_F(ShellTest, EmptyStateDetailNeverRunsWiderThanItsMaximumAndStaysCentred) {
  // Wide enough that the detail's own maximum has to hold it in, not the window's edge.
  person.resize(*window, 2400, 1200);
  open(Section::revenue);
  auto labels = descendants<Gtk::Label>(*root().screen());
  ASSERT_EQ(labels.size(), 2u);
  const auto detail = boundsInWindow(*labels.back());
  const auto content = boundsInWindow(*root().screen());
  EXPECT_LE(detail.size.width, theme::emptyState.detailMaximumWidth);
  // Compares the two middles. For instance, a label 480 wide at x 1060 has its middle at 1300, and
  // content 2199 wide at x 201 has 1300.5; the half pixel between them is within the tolerance of
  // 1.
  EXPECT_NEAR(detail.origin.x + detail.size.width / 2, content.origin.x + content.size.width / 2,
              1);
}

TEST_F(ShellTest, NoTitleBarIsDrawn) {
  // A title bar drawn inside the window would push the content down from y 0.
  EXPECT_EQ(boundsInWindow(root()).origin.y, 0);
  EXPECT_EQ(boundsInWindow(root().topBar()).origin.y, 0);
}

}  // namespace
}  // namespace velmora::testing
