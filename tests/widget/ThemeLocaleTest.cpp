// Runs once under each locale the build names (LC_ALL), as users in other countries start the
// app: the theme must come through whole, whatever the locale writes numbers like, and the
// English window must read left to right, whatever direction the locale writes in.
#include <gtkmm/label.h>
#include <gtkmm/windowcontrols.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"
#include "theme/ThemeStylesheet.h"

namespace velmora::testing {
namespace {

// A point this far inside a fill is clear of its rounded corners' edge and of any text.
constexpr double inset = 4;

class ThemeLocaleTest : public WindowTest {
 protected:
  void SetUp() override {
    const char* wanted = std::getenv("LC_ALL");
    if (wanted == nullptr) GTEST_SKIP() << "run by ctest under each locale, with LC_ALL set";
    const char* current = std::setlocale(LC_ALL, nullptr);
    ASSERT_EQ(std::string(current ? current : ""), wanted)
        << "this machine has no " << wanted
        << " locale: generate it (Debian: the locales package and locale-gen)";
    // Any warning from here on fails the test, a theme parser error above all; the theme is
    // loaded again under that rule.
    previousFatal_ = g_log_set_always_fatal(
        static_cast<GLogLevelFlags>(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    theme::install();
    WindowTest::SetUp();
  }

  void TearDown() override {
    if (window != nullptr) WindowTest::TearDown();
    g_log_set_always_fatal(previousFatal_);
  }

  // The colour at a point of `widget`, `inset` from its top and centred across it.
  Pixel fillOf(const WindowPixels& pixels, Gtk::Widget& widget) {
    const auto bounds = boundsInWindow(widget);
    return pixels.at(bounds.origin.x + bounds.size.width / 2, bounds.origin.y + inset);
  }

 private:
  GLogLevelFlags previousFatal_ = G_LOG_LEVEL_ERROR;
};

TEST_F(ThemeLocaleTest, TheStylesheetIsWrittenAsInTheCLocale) {
  const std::string source = ".a { padding: $card-padding $row-padding-vertical; }";
  const std::string here = theme::stylesheet(source, 1.25).css;
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "C");
  const std::string inC = theme::stylesheet(source, 1.25).css;
  std::setlocale(LC_ALL, locale.c_str());
  EXPECT_EQ(here, inC);
}

TEST_F(ThemeLocaleTest, TheWindowShowsTheThemesColours) {
  const WindowPixels pixels(*window);
  Gtk::Button& selected = root().sidebar().row(Section::command);
  EXPECT_EQ(fillOf(pixels, selected), pixelOf(theme::gold())) << "the selected row";
  EXPECT_EQ(fillOf(pixels, root().sidebar().row(Section::apps)),
            pixelOf(theme::sidebarBackground()))
      << "an unselected row shows the sidebar through it";
  EXPECT_TRUE(sameColour(textColour(*descendants<Gtk::Label>(selected).at(0)), Gdk::RGBA("black")))
      << "the selected row's title";

  const auto sidebar = boundsInWindow(root().sidebar());
  // Between the last row and the footer: the sidebar's own background.
  EXPECT_EQ(pixels.at(sidebar.origin.x + sidebar.size.width / 2, sidebar.size.height * 0.75),
            pixelOf(theme::sidebarBackground()));

  EXPECT_EQ(fillOf(pixels, *root().topBar().searchField().get_parent()), pixelOf(theme::panel()))
      << "the search field";
  for (Gtk::Box* box : descendants<Gtk::Box>(*root().screen())) {
    if (!box->has_css_class("vm-card") && !box->has_css_class("vm-metric")) continue;
    SCOPED_TRACE(box->get_css_classes().front().raw());
    EXPECT_EQ(fillOf(pixels, *box), pixelOf(theme::panel()));
  }
}

TEST_F(ThemeLocaleTest, TheEnglishWindowReadsLeftToRight) {
  EXPECT_EQ(window->get_direction(), Gtk::TextDirection::LTR);
  EXPECT_EQ(boundsInWindow(root().sidebar()).origin.x, 0) << "the sidebar leads";
  const auto controls = descendants<Gtk::WindowControls>(root().topBar());
  ASSERT_EQ(controls.size(), 1u);
  EXPECT_GT(boundsInWindow(*controls.front()).origin.x,
            boundsInWindow(*root().topBar().searchField().get_parent()).origin.x)
      << "the window controls trail the search field";

  open(Section::settings);
  const auto cards = descendants<Gtk::Box>(*root().screen());
  const auto card = std::find_if(cards.begin(), cards.end(),
                                 [](Gtk::Box* box) { return box->has_css_class("vm-card"); });
  ASSERT_NE(card, cards.end());
  const double leadingEdge = boundsInWindow(**card).origin.x + theme::card.padding;
  const auto texts = descendants<Gtk::Label>(**card);
  ASSERT_EQ(texts.size(), 3u) << "title, subtitle and the lines";
  for (Gtk::Label* text : texts) {
    SCOPED_TRACE(text->get_text().raw());
    EXPECT_EQ(boundsInWindow(*text).origin.x, leadingEdge) << "starts at the card's left";
  }
  // Every line of the defaults starts at the left of its block.
  PangoLayoutIter* line = pango_layout_get_iter(texts.back()->get_layout()->gobj());
  int lines = 0;
  do {
    PangoRectangle extents;
    pango_layout_iter_get_line_extents(line, nullptr, &extents);
    EXPECT_EQ(extents.x, 0) << "line " << lines;
    ++lines;
  } while (pango_layout_iter_next_line(line));
  pango_layout_iter_free(line);
  EXPECT_EQ(lines, 5);
}

}  // namespace
}  // namespace velmora::testing
