// The desktop's text size (gtk-xft-dpi, which GNOME's Large Text sets to 1.5 times 96), changed
// while the window is open, as a person changes it in the desktop's settings.
#include <gtkmm/label.h>
#include <gtkmm/settings.h>

#include <algorithm>

#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"
#include "theme/ThemeStylesheet.h"

namespace velmora::testing {
namespace {

// Layout is in whole pixels; text measures in fractions of one.
constexpr double pixelTolerance = 0.5;

class TextScaleTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    original_ = settings()->property_gtk_xft_dpi();
  }

  void TearDown() override {
    settings()->property_gtk_xft_dpi() = original_;
    WindowTest::TearDown();
  }

  static Glib::RefPtr<Gtk::Settings> settings() { return Gtk::Settings::get_default(); }

  void setTextScale(double scale) {
    settings()->property_gtk_xft_dpi() = theme::xftDpiFor(scale);
    settle();
  }

  // A label on the Command screen or around it drawn in `style`.
  Gtk::Label& labelIn(const theme::TextStyle& style) {
    if (!style.selector.starts_with('.')) {
      // The default style: a sidebar row's title names none.
      return *descendants<Gtk::Label>(root().sidebarRow(Section::apps)).at(0);
    }
    const std::string styleClass(style.selector.substr(1));
    for (Gtk::Label* label : descendants<Gtk::Label>(*window)) {
      if (label->has_css_class(styleClass)) return *label;
    }
    throw std::runtime_error("no label shows " + styleClass);
  }

 private:
  int original_ = 0;
};

const PangoFontDescription* fontOf(Gtk::Label& label) {
  return pango_context_get_font_description(gtk_widget_get_pango_context(GTK_WIDGET(label.gobj())));
}

int expectedWeight(Gtk::Label& label, const theme::TextStyle& style) {
  for (const theme::NamedWeight& named : theme::namedWeights) {
    if (label.has_css_class(std::string(named.selector.substr(1)))) return named.weight;
  }
  return style.weight;
}

// Where every widget of the window lies, in tree order.
void collectBounds(Gtk::Widget& widget, std::vector<std::array<float, 4>>& bounds) {
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (!child->get_mapped()) continue;
    const auto rect = boundsInWindow(*child);
    bounds.push_back({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height});
    collectBounds(*child, bounds);
  }
}

TEST_F(TextScaleTest, EveryTextStyleGrowsByTheScaleWhileTheWindowIsOpen) {
  for (double scale : {1.25, 1.5, 1.0}) {
    SCOPED_TRACE(scale);
    setTextScale(scale);
    for (const theme::TextStyle& style : theme::textStyles) {
      SCOPED_TRACE(std::string(style.selector));
      Gtk::Label& label = labelIn(style);
      const PangoFontDescription* font = fontOf(label);
      EXPECT_NEAR(pango_font_description_get_size(font) / double(PANGO_SCALE), style.size * scale,
                  0.01);
      EXPECT_EQ(pango_font_description_get_weight(font), expectedWeight(label, style));
    }
  }
}

TEST_F(TextScaleTest, BackAtTheDefaultNothingHasMovedByAPixel) {
  std::vector<std::array<float, 4>> before;
  collectBounds(*window, before);
  setTextScale(1.5);
  std::vector<std::array<float, 4>> enlarged;
  collectBounds(*window, enlarged);
  EXPECT_NE(enlarged, before) << "large text changes the layout";
  setTextScale(1.0);
  std::vector<std::array<float, 4>> after;
  collectBounds(*window, after);
  EXPECT_EQ(after, before);
}

// Whether `widget`'s children overlap one another along their box's direction.
void expectNoOverlap(Gtk::Box& box) {
  const bool across = box.get_orientation() == Gtk::Orientation::HORIZONTAL;
  std::vector<std::pair<float, float>> spans;
  for (Gtk::Widget* child = box.get_first_child(); child; child = child->get_next_sibling()) {
    if (!child->get_mapped()) continue;
    const auto rect = boundsInWindow(*child);
    if (across) {
      spans.emplace_back(rect.origin.x, rect.origin.x + rect.size.width);
    } else {
      spans.emplace_back(rect.origin.y, rect.origin.y + rect.size.height);
    }
  }
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) {
    EXPECT_LE(spans[i - 1].second, spans[i].first + pixelTolerance)
        << "children overlap in a " << (across ? "row" : "column") << " with classes "
        << (box.get_css_classes().empty() ? "" : box.get_css_classes().front().raw());
  }
}

// A label shorter or narrower than its text needs cuts the text off.
void expectWhole(Gtk::Label& label, int windowWidth) {
  SCOPED_TRACE(label.get_text().raw());
  const auto rect = boundsInWindow(label);
  int minimum = 0, natural = 0, ignored = 0;
  label.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
  EXPECT_GE(rect.size.width + pixelTolerance, minimum) << "cut at the side";
  label.measure(Gtk::Orientation::VERTICAL, label.get_width(), minimum, natural, ignored, ignored);
  EXPECT_GE(rect.size.height + pixelTolerance, minimum) << "cut at the bottom";
  EXPECT_GE(rect.origin.x, 0);
  EXPECT_LE(rect.origin.x + rect.size.width, windowWidth + pixelTolerance) << "off the window";
}

TEST_F(TextScaleTest, TheMinimumWindowStillFitsEverythingAtLargerText) {
  for (double scale : {1.25, 1.5}) {
    setTextScale(scale);
    for (Section section : Section::allCases()) {
      SCOPED_TRACE(std::to_string(scale) + " " + std::string(section.rawValue()));
      open(section);
      EXPECT_EQ(window->get_width(), theme::window.minimumWidth);
      EXPECT_EQ(window->get_height(), theme::window.minimumHeight);
      // Wider only for a title that would not fit.
      EXPECT_GE(root().sidebarView().get_width(), theme::sidebar.width);
      EXPECT_EQ(root().topBarView().get_height(), theme::topBar.height);
      const auto field = boundsInWindow(*root().searchField().get_parent());
      EXPECT_EQ(field.size.width, theme::topBar.searchWidth);
      EXPECT_EQ(field.size.height, theme::topBar.searchHeight);
      for (Gtk::Label* label : descendants<Gtk::Label>(*window)) {
        expectWhole(*label, window->get_width());
      }
      for (Gtk::Box* box : descendants<Gtk::Box>(*window)) expectNoOverlap(*box);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
