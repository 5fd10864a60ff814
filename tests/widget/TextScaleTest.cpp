// The desktop's text size (gtk-xft-dpi, which GNOME's Large Text sets to 1.25 times 96) and its
// interface font, changed while the window is open, as a person changes them in the desktop's
// settings.
#include <gtkmm/label.h>
#include <gtkmm/settings.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/widget/WindowPixels.h"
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

  Gtk::Label& footer() {
    for (Gtk::Label* label : descendants<Gtk::Label>(root().sidebar())) {
      if (label->has_css_class("vm-footer")) return *label;
    }
    throw std::runtime_error("the sidebar has no footer");
  }

  // A label on the Command screen or around it drawn in `style`.
  Gtk::Label& labelIn(const theme::TextStyle& style) {
    if (!style.selector.starts_with('.')) {
      // The default style: a sidebar row's title names none.
      return *descendants<Gtk::Label>(root().sidebar().row(Section::apps)).at(0);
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
  const auto rect = boundsInWindow(label);
  int minimum = 0, natural = 0, ignored = 0;
  label.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
  EXPECT_GE(rect.size.width + pixelTolerance, minimum) << "cut at the side";
  label.measure(Gtk::Orientation::VERTICAL, label.get_width(), minimum, natural, ignored, ignored);
  EXPECT_GE(rect.size.height + pixelTolerance, minimum) << "cut at the bottom";
  // A word wider than its room sticks out of it, whatever the label asked for.
  int textWidth = 0;
  pango_layout_get_pixel_size(gtk_label_get_layout(label.gobj()), &textWidth, nullptr);
  EXPECT_LE(textWidth, rect.size.width + pixelTolerance) << "sticks out at the side";
  EXPECT_GE(rect.origin.x, 0);
  EXPECT_LE(rect.origin.x + rect.size.width, windowWidth + pixelTolerance) << "off the window";
}

// The line of `label` that begins inside a word, as it is drawn; empty if every line begins
// where a word or the text does.
std::string lineStartingMidWord(Gtk::Label& label) {
  PangoLayout* layout = gtk_label_get_layout(label.gobj());
  const char* text = pango_layout_get_text(layout);
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(layout, &count);
  for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    const auto* line = static_cast<PangoLayoutLine*>(item->data);
    const long start = g_utf8_pointer_to_offset(text, text + line->start_index);
    if (start > 0 && start < count && !attributes[start].is_word_boundary) {
      return std::string(text + line->start_index, static_cast<std::size_t>(line->length));
    }
  }
  return {};
}

int lineCount(Gtk::Label& label) {
  return pango_layout_get_line_count(gtk_label_get_layout(label.gobj()));
}

// Up to these text sizes, in either font, the top bar and its search field keep the design's
// sizes and the sidebar has the room for its footer's line.
constexpr double textScaleKeepingTheDesignsSizes = 1.5;
constexpr double textScaleKeepingTheFootersLine = 1.75;

// The desktop's interface font and text size. Each font lays the same texts out at widths of its
// own, so a layout that keeps every word whole in one may break words in another.
struct Desktop {
  const char* font;
  double textScale;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
  *out << desktop.font << " at " << desktop.textScale;
}

class LargeTextTest : public TextScaleTest, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    TextScaleTest::SetUp();
    originalFont_ = settings()->property_gtk_font_name();
    settings()->property_gtk_font_name() = std::string(GetParam().font) + " 11";
  }

  void TearDown() override {
    settings()->property_gtk_font_name() = originalFont_;
    TextScaleTest::TearDown();
  }

  // The family Pango draws `label` in, after any fallback for a family the machine lacks.
  static std::string familyDrawn(Gtk::Label& label) {
    PangoContext* context = gtk_widget_get_pango_context(GTK_WIDGET(label.gobj()));
    PangoFont* font = pango_context_load_font(context, pango_context_get_font_description(context));
    PangoFontDescription* described = pango_font_describe(font);
    std::string family = pango_font_description_get_family(described);
    pango_font_description_free(described);
    g_object_unref(font);
    return family;
  }

 private:
  Glib::ustring originalFont_;
};

TEST_P(LargeTextTest, TheMinimumWindowFitsEveryTextWholeWithNoWordBroken) {
  // Every screen built before the text grows, as a person changes it with the window open.
  for (Section section : Section::allCases()) open(section);
  setTextScale(GetParam().textScale);
  ASSERT_EQ(familyDrawn(root().topBar().title()), GetParam().font) << "the font is not installed";
  std::optional<int> sidebarWidth;
  for (Section section : Section::allCases()) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    EXPECT_EQ(window->get_width(), theme::window.minimumWidth);
    EXPECT_EQ(window->get_height(), theme::window.minimumHeight);
    // The sidebar widens for large text only, and selecting a row never moves it.
    const int sidebar = root().sidebar().get_width();
    if (GetParam().textScale == 1.0) {
      EXPECT_EQ(sidebar, theme::sidebar.width);
    }
    EXPECT_GE(sidebar, theme::sidebar.width);
    EXPECT_EQ(sidebar, sidebarWidth.value_or(sidebar)) << "selecting a row resized the sidebar";
    sidebarWidth = sidebar;
    // The top bar and the search field keep the design's sizes, and grow only where large text
    // needs it: the title keeps its room from the window's top, the placeholder its whole text.
    const int bar = root().topBar().get_height();
    const auto field = boundsInWindow(*root().topBar().searchField().get_parent());
    if (GetParam().textScale <= textScaleKeepingTheDesignsSizes) {
      EXPECT_EQ(bar, theme::topBar.height);
      EXPECT_EQ(field.size.width, theme::topBar.searchWidth);
    }
    EXPECT_GE(bar, theme::topBar.height);
    EXPECT_GE(boundsInWindow(root().topBar().title()).origin.y, theme::topBar.paddingVertical)
        << "the title comes near the window's top";
    EXPECT_GE(field.size.width, theme::topBar.searchWidth);
    EXPECT_EQ(field.size.height, theme::topBar.searchHeight);
    for (Gtk::Label* label : descendants<Gtk::Label>(*window)) {
      SCOPED_TRACE(label->get_text().raw());
      expectWhole(*label, window->get_width());
      EXPECT_EQ(lineStartingMidWord(*label), "") << "a word is broken across lines";
      EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(label->gobj()))) << "cut short";
    }
    // The footer keeps to one line wherever the window has room for it beside the top bar.
    if (GetParam().textScale <= textScaleKeepingTheFootersLine) {
      EXPECT_EQ(lineCount(footer()), 1) << "the footer wraps";
    }
    // The sidebar widens for its titles rather than wrap one.
    for (Section row : Section::allCases()) {
      EXPECT_EQ(lineCount(*descendants<Gtk::Label>(root().sidebar().row(row)).at(0)), 1);
    }
    for (Gtk::Box* box : descendants<Gtk::Box>(*window)) expectNoOverlap(*box);
  }
}

// As drawn, at any text size: nothing but the top bar's fill between the window's top and the
// title, which keeps the bar's least room there; the placeholder whole and clear of the field's
// padding; the footer on one line while the window has room for it.
TEST_P(LargeTextTest, TheTopBarAndTheFooterDrawTheirTextsWholeAndInTheirRoom) {
  open(Section::apps);
  setTextScale(GetParam().textScale);
  Gtk::Label& title = root().topBar().title();
  const auto titleBounds = boundsInWindow(title);
  EXPECT_GE(titleBounds.origin.y, theme::topBar.paddingVertical) << "the title nears the top";
  const auto placeholders = descendants<Gtk::Label>(root().topBar().searchField());
  ASSERT_EQ(placeholders.size(), 1u) << "the empty field shows its placeholder";
  Gtk::Label& placeholder = *placeholders.front();
  EXPECT_FALSE(pango_layout_is_ellipsized(gtk_label_get_layout(placeholder.gobj())))
      << "the placeholder is cut short";
  if (GetParam().textScale <= textScaleKeepingTheFootersLine) {
    EXPECT_EQ(lineCount(footer()), 1) << "the footer wraps";
  }

  const WindowPixels pixels(*window);
  const Pixel bar = blended(theme::topBarBackground(), Pixel{});
  int inkAbove = 0;
  for (int y = 0; y < static_cast<int>(titleBounds.origin.y); ++y) {
    for (int x = static_cast<int>(titleBounds.origin.x);
         x < static_cast<int>(titleBounds.origin.x + titleBounds.size.width); ++x) {
      if (!samePixel(pixels.at(x, y), bar)) ++inkAbove;
    }
  }
  EXPECT_EQ(inkAbove, 0) << "drawn between the window's top and the title";
  const auto field = boundsInWindow(*root().topBar().searchField().get_parent());
  const graphene_rect_t padding{
      {field.origin.x + field.size.width - theme::topBar.searchPaddingHorizontal,
       field.origin.y + field.size.height / 4},
      {static_cast<float>(theme::topBar.searchPaddingHorizontal - theme::topBar.searchRadius / 2),
       field.size.height / 2}};
  EXPECT_TRUE(samePixel(pixels.brightestIn(padding), pixelOf(theme::panel())))
      << "the placeholder runs into the field's padding";
}

std::vector<Desktop> desktops() {
  std::vector<Desktop> cases;
  // GNOME's own font, and the one a desktop without it falls back to.
  for (const char* font : {"Cantarell", "DejaVu Sans"}) {
    // From the default through GNOME's Large Text (1.25) to twice the size.
    for (double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) cases.push_back({font, scale});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Fonts, LargeTextTest, ::testing::ValuesIn(desktops()),
                         [](const ::testing::TestParamInfo<Desktop>& info) {
                           std::string name =
                               std::string(info.param.font) + "_" +
                               std::to_string(static_cast<int>(info.param.textScale * 100));
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace velmora::testing
