/*
 * Opens the app's screens in a window and checks their texts, the positions of their widgets and a
 * few painted pixels against the theme's measures. Tests that change data assign to the store
 * while a screen is open, call settle() so that texts and layout catch up, and only then look
 * widgets up by style class. Bounds are all taken in window coordinates, so a card, its rows and
 * the view around them can be compared by plain subtraction. Widgets and bounds are looked up
 * again after each change, because a new feed can change which rows exist and where they lie.
 */
#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <functional>

#include "screens/ReleasesView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"
#include "widgets/DrawnItem.h"

namespace velmora::testing {
namespace {

// The Security, Systems and Settings screens, and what both lists of rows share; Releases has
// its own tests.
class ScreensTest : public WindowTest {
 protected:
  // Asks the root at each call, so it follows whichever section was opened last. A section with a
  // screen must be open before this or the helpers below are used.
  Gtk::Widget& screen() { return *root().screen(); }

  // The texts of the Security card, heading first, row by row.
  std::vector<std::string> cardTexts() { return visibleTexts(*withStyle("vm-card").at(0)); }

  // The Security screen's three stance tiles.
  Gtk::Widget& stanceRow() { return *withStyle("vm-metric").at(0)->get_parent(); }

  // Keeps the order in which descendants() yields the widgets, which callers rely on for "first
  // card" and for rows from top to bottom. With no match the result is empty, and a caller's at(0)
  // throws, which fails the test.
  std::vector<Gtk::Widget*> withStyle(const char* style) {
    std::vector<Gtk::Widget*> found;
    for (auto* widget : descendants<Gtk::Widget>(screen())) {
      if (widget->has_css_class(style)) found.push_back(widget);
    }
    return found;
  }
};

TEST_F(ScreensTest, SecurityShowsItsStanceAndEveryEventInOrder) {
  using Severity = SecurityEvent::Severity;
  open(Section::security);
  // Three texts to a tile, three tiles, flattened in order. The list is kept in a variable because
  // the same texts are expected again once the feed has changed.
  const std::vector<std::string> stance = {"0",
                                           "Verified Breaches",
                                           "no verified breach data",
                                           "Local",
                                           "Feed",
                                           "external telemetry not connected",
                                           "Evidence First",
                                           "Policy",
                                           "events \u2260 compromise"};
  EXPECT_EQ(visibleTexts(stanceRow()), stance);
  // Two texts belong to the card's heading and two to its single row, a summary followed by its
  // severity.
  EXPECT_EQ(
      cardTexts(),
      (std::vector<std::string>{
          "Security events", "Only observed evidence should be escalated",
          "Local monitoring is ready. No verified external incident feed is connected.", "Info"}));

  const auto now = SecurityEvent::Time::clock::now();
  // Two events share a time and a summary, and the severities run critical, medium, high. A screen
  // that merged equal summaries or sorted by severity would show a different list.
  store->securityEvents = {SecurityEvent(now, "A", Severity::critical, "Same", "Local"),
                           SecurityEvent(now, "B", Severity::medium, "Same", "Local"),
                           SecurityEvent(now, "C", Severity::high, "Third", "Local")};
  settle();
  EXPECT_EQ(visibleTexts(stanceRow()), stance) << "the tiles never follow the data";
  EXPECT_EQ(cardTexts(), (std::vector<std::string>{
                             "Security events", "Only observed evidence should be escalated",
                             "Same", "Critical", "Same", "Medium", "Third", "High"}));
  const WindowPixels pixels(*window);
  for (Gtk::Widget* row : withStyle("vm-event-row")) {
    // The gold shield at the leading edge, a symbol's size, in the middle of the row.
    const graphene_rect_t bounds = boundsInWindow(*row);
    // A row 40 tall with a symbol of 16 would have its shield start 12 below the row's top. Only
    // the brightest pixel of that square is compared, so the check does not depend on the shield's
    // shape.
    const float symbol = theme::textSymbolSize;
    const graphene_rect_t shield{
        .origin = {bounds.origin.x, bounds.origin.y + (bounds.size.height - symbol) / 2},
        .size = {symbol, symbol}};
    EXPECT_TRUE(samePixel(pixels.brightestIn(shield), pixelOf(theme::gold())));
    const auto texts = drawnTexts(*row);
    EXPECT_LT(texts.back().bounds.size.height, texts.front().bounds.size.height)
        << "the severity in the caption style, smaller than the summary";
  }

  // An emptied feed leaves just the heading and subtitle: no old row stays and no placeholder text
  // takes its place.
  store->securityEvents = {};
  settle();
  EXPECT_EQ(cardTexts(), (std::vector<std::string>{"Security events",
                                                   "Only observed evidence should be escalated"}));
}

// The events are the card's own rows: one panel, the stance the screen's spacing above it, the
// rows spaced as the card spaces its content, each as tall as its padding and its text, all the
// screen padding in from the edges.
TEST_F(ScreensTest, SecurityCardHoldsTheEventsAsItsRows) {
  open(Section::security);
  // No row, one row and several: the spacing between rows shows only with several, and with none
  // the card must close right below its subtitle.
  for (std::size_t events : {0u, 1u, 3u}) {
    SCOPED_TRACE(events);
    // The events are identical in every field, yet each must get a row of its own, as the row
    // count below asserts.
    store->securityEvents = std::vector<SecurityEvent>(
        events,
        SecurityEvent(SecurityEvent::Time{}, "A", SecurityEvent::Severity::info, "Event", "Local"));
    settle();
    const auto screenBounds = boundsInWindow(screen());
    const auto stance = boundsInWindow(stanceRow());
    EXPECT_EQ(stance.origin.y - screenBounds.origin.y, theme::screenPadding);
    EXPECT_EQ(stance.origin.x - screenBounds.origin.x, theme::screenPadding);
    const auto card = boundsInWindow(*withStyle("vm-card").at(0));
    EXPECT_EQ(card.origin.y - (stance.origin.y + stance.size.height), theme::security.spacing);
    EXPECT_EQ(card.origin.x, stance.origin.x);
    EXPECT_EQ(card.size.width, stance.size.width);

    // The card's second label, after its heading.
    const auto subtitle = boundsInWindow(*descendants<Gtk::Label>(*withStyle("vm-card").at(0))[1]);
    const auto rows = withStyle("vm-event-row");
    ASSERT_EQ(rows.size(), events);
    // The bottom edge of whatever was last passed, first the subtitle and then each row. If the
    // subtitle ended at 100, with a spacing of 12 and rows 40 tall, the rows would have to start
    // at 112 and 164. With no rows it stays at the subtitle, and the closing padding is measured
    // from there.
    float above = subtitle.origin.y + subtitle.size.height;
    for (Gtk::Widget* row : rows) {
      const auto bounds = boundsInWindow(*row);
      EXPECT_EQ(bounds.origin.y - above, theme::card.spacing);
      EXPECT_EQ(bounds.origin.x - card.origin.x, theme::card.padding);
      EXPECT_EQ(bounds.size.width, card.size.width - 2 * theme::card.padding);
      const auto summary = drawnTexts(*row).at(0).bounds;
      EXPECT_EQ(bounds.size.height, summary.size.height + 2 * theme::security.eventPaddingVertical);
      above = bounds.origin.y + bounds.size.height;
    }
    EXPECT_EQ(card.origin.y + card.size.height - above, theme::card.padding)
        << "the card ends its padding below its last row";
  }
}

// Scrolled by a little, the rows cut by the bottom edge of the view are drawn, up to the edge.
TEST_F(ScreensTest, RowsCutByTheEdgesOfTheViewAreDrawn) {
  // What differs between the two lists. The filling runs before the section is opened, so the
  // screen is first shown with its rows in place.
  struct Case {
    Section section;
    const char* rowStyle;
    int rowSpacing;
    std::function<void()> fill;
  };
  const Case cases[] = {
      {Section::releases, "vm-release-row", theme::releases.spacing, [] {}},
      {Section::security, "vm-event-row", theme::card.spacing,
       [this] {
         store->securityEvents = std::vector<SecurityEvent>(
             40, SecurityEvent(SecurityEvent::Time{}, "A", SecurityEvent::Severity::info, "Event",
                               "Local"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section.rawValue()));
    c.fill();
    open(c.section);
    auto& scroll = dynamic_cast<Gtk::ScrolledWindow&>(screen());
    // Each step adds to the current offset, so from the top the view stands at 32, 64 and then
    // 264, unless the adjustment stops it at the end of its range.
    for (double by : {32.0, 32.0, 200.0}) {
      scroll.get_vadjustment()->set_value(scroll.get_vadjustment()->get_value() + by);
      settle();
      const auto view = boundsInWindow(scroll);
      const float bottom = view.origin.y + view.size.height;
      // The last row reaching into view: it runs to the edge, or to the spacing before a row
      // below it.
      Gtk::Widget* cut = nullptr;
      // Each row that starts above the edge replaces the one before, so the lowest is left,
      // provided the rows come from top to bottom.
      for (Gtk::Widget* row : withStyle(c.rowStyle)) {
        if (boundsInWindow(*row).origin.y < bottom) cut = row;
      }
      ASSERT_NE(cut, nullptr);
      const auto bounds = boundsInWindow(*cut);
      const float rowBottom = bounds.origin.y + bounds.size.height;
      // With the edge at 600 and a spacing of 12, a row ending at 590 passes, as the next would
      // start at 602, out of view. One ending at 580 fails: a row due at 592 is missing.
      EXPECT_GE(rowBottom + static_cast<float>(c.rowSpacing), bottom);
      // Its panel is drawn just above where it ends in view, clear of the rounded corners and of
      // the texts, which start at the leading edge.
      const double y = std::min(bottom, rowBottom) - 2;
      // When only a sliver of the row is in view, the point falls within its rounded top corners,
      // so no pixel is compared.
      if (y < bounds.origin.y + theme::card.radius) continue;
      EXPECT_TRUE(samePixel(WindowPixels(*window).at(view.origin.x + view.size.width / 2, y),
                            pixelOf(theme::panel())));
    }
  }
}

// The screen, kept across a change of feed, must not keep the feed it first showed.
TEST_F(ScreensTest, SecurityLetsAReplacedFeedGo) {
  open(Section::security);
  // A weak pointer, so the test itself does not keep the old feed alive. The shared pointer it is
  // made from is gone by the end of this statement.
  const std::weak_ptr<const std::vector<SecurityEvent>> shown = store->securityEvents.shared();
  store->securityEvents = std::vector<SecurityEvent>(
      3, SecurityEvent(SecurityEvent::Time{}, "A", SecurityEvent::Severity::info, "New", "Local"));
  settle();
  // Index 2 is the first row's summary, after the heading and subtitle. It shows that the new feed
  // has arrived before the old one is expected to be gone.
  EXPECT_EQ(cardTexts().at(2), "New");
  EXPECT_TRUE(shown.expired()) << "the screen still holds the feed it first showed";
}

TEST_F(ScreensTest, SecurityKeepsALongSummaryWhole) {
  open(Section::security);
  // Without a space in it, the summary can wrap only between characters.
  const std::string summary(600, 'x');
  store->securityEvents = {SecurityEvent(SecurityEvent::Time::clock::now(), "A",
                                         SecurityEvent::Severity::info, summary, "Local")};
  settle();
  auto row = withStyle("vm-event-row").at(0);
  const auto texts = drawnTexts(*row);
  ASSERT_EQ(texts.size(), 2u);
  const graphene_rect_t shown = texts[0].bounds, severity = texts[1].bounds;
  EXPECT_EQ(texts[0].text, summary);
  EXPECT_GT(shown.size.height, 2 * severity.size.height) << "wrapped onto several lines";
  // Between them, the row's free gap, with the spacing on both its sides.
  EXPECT_NEAR(shown.origin.x + shown.size.width, severity.origin.x - 2 * theme::defaultSpacing, 0.5)
      << "the summary takes the row up to the severity";
  const graphene_rect_t bounds = boundsInWindow(*row);
  EXPECT_NEAR(severity.origin.x + severity.size.width, bounds.origin.x + bounds.size.width, 0.5)
      << "the severity stays at the trailing edge";
}

TEST_F(ScreensTest, SystemsListsFourNativeSystemsInOrder) {
  open(Section::systems);
  const auto rows = withStyle("vm-system-row");
  ASSERT_EQ(rows.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {{"macOS", "SwiftUI + AppKit"},
                                                          {"Windows", "Win32"},
                                                          {"Linux", "GTK 4"},
                                                          {"KavOS", "Native compositor adapter"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(visibleTexts(*rows[i]),
              (std::vector<std::string>{expected[i].first, expected[i].second, "Native"}));
    Gtk::Label& native = *descendants<Gtk::Label>(*rows[i]).back();
    EXPECT_TRUE(sameColour(textColour(native), theme::standardGreen()));
    EXPECT_TRUE(native.has_css_class("vm-caption") && native.has_css_class("vm-bold"));
  }
  // The systems do not come from the store's apps, so emptying those must leave all four rows.
  store->apps = {};
  settle();
  EXPECT_EQ(withStyle("vm-system-row").size(), 4u);
}

TEST_F(ScreensTest, SettingsStatesTheLocalFirstDefaults) {
  open(Section::settings);
  // The five settings are one text with line breaks, not five labels, so they count as a single
  // entry.
  EXPECT_EQ(visibleTexts(screen()),
            (std::vector<std::string>{"Data & Privacy", "Local-first defaults",
                                      "External analytics: Off\n"
                                      "Third-party application SDKs: None\n"
                                      "Cloud sync: Off\n"
                                      "Browser shell/WebView: None\n"
                                      "Real telemetry: connect trusted sources only"}));
  EXPECT_TRUE(descendants<Gtk::Button>(screen()).empty()) << "nothing on it can be changed";
  // The lines take 24, 35, 16, 28 and 44 bytes, the four line breaks included. The text is plain
  // ASCII, so bytes and characters agree.
  EXPECT_EQ(visibleTexts(screen()).back().size(), 147u);
}

TEST_F(ScreensTest, EveryScrollingScreenIsPaddedAndNeverScrollsSideways) {
  for (Section section : {Section::command, Section::apps, Section::security, Section::releases,
                          Section::systems, Section::settings}) {
    SCOPED_TRACE(std::string(section.rawValue()));
    open(section);
    // Casting to a reference throws if a section's screen is not itself the scrolled window, which
    // fails the test.
    auto& scroll = dynamic_cast<Gtk::ScrolledWindow&>(screen());
    Gtk::PolicyType horizontal, vertical;
    scroll.get_policy(horizontal, vertical);
    EXPECT_EQ(horizontal, Gtk::PolicyType::NEVER);
    EXPECT_EQ(vertical, Gtk::PolicyType::AUTOMATIC);
    // The first text, or the first item that draws its own.
    std::vector<Gtk::Widget*> texts;
    // Drawn items go in first, so front() is a label only on a screen without any.
    for (Gtk::Widget* item : descendants<DrawnItem>(scroll)) texts.push_back(item);
    for (Gtk::Widget* label : descendants<Gtk::Label>(scroll)) texts.push_back(label);
    ASSERT_FALSE(texts.empty());
    const auto area = boundsInWindow(scroll);
    const auto first = boundsInWindow(*texts.front());
    // At least the padding, not exactly: the first text may lie in a card or row that adds padding
    // of its own.
    EXPECT_GE(first.origin.x - area.origin.x, theme::screenPadding);
    EXPECT_GE(first.origin.y - area.origin.y, theme::screenPadding);
  }
}

}  // namespace
}  // namespace velmora::testing
