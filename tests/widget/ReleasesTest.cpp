/*
 * Checks what the rows of the Releases screen show, where they are drawn and how they take the
 * keyboard, against the products in the store. The fixture reaches the screen through the root
 * view, so a test must open the Releases section before it calls view() or rows(). Both look at
 * the window anew on each call, while a vector of rows already taken does not follow later store
 * changes. A test that assigns store->apps with the screen open calls settle() before it reads the
 * screen again.
 */
#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include "screens/ReleaseRow.h"
#include "screens/ReleasesView.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

class ReleasesTest : public WindowTest {
 protected:
  // Another section's screen and no screen at all both make the cast null, so a test that forgot
  // open() stops with a message instead of dereferencing null.
  ReleasesView& view() {
    auto* releases = dynamic_cast<ReleasesView*>(root().screen());
    if (!releases) throw std::runtime_error("Releases is not shown");
    return *releases;
  }
  // The window owns the rows, so take them again after a store change rather than keep old
  // pointers.
  std::vector<ReleaseRow*> rows() { return descendants<ReleaseRow>(view()); }

  // Tall enough for every seeded row to be in view.
  void showEveryRow() { person.resize(*window, 1600, 2000); }
};

// Only the name and version vary; the fixed status is why rows made from it are expected to read
// "Active".
ProductApp product(std::string name, std::string version) {
  return ProductApp(std::move(name), "Tools", std::move(version), "Active", {"Linux"}, "N/A",
                    "Local");
}

TEST_F(ReleasesTest, RowsShowEveryProductsNameVersionStatusAndButtonInStoreOrder) {
  showEveryRow();
  open(Section::releases);
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 20u);
  // Spelled out by hand, because the loop below takes its expected texts from the store and would
  // accept whatever the store holds.
  EXPECT_EQ(visibleTexts(*shown[0]),
            (std::vector<std::string>{"Velmora", "v0.1.0", "Active", "Open Release"}));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    const ProductApp& app = store->apps.get()[i];
    EXPECT_EQ(visibleTexts(*shown[i]),
              (std::vector<std::string>{app.name, "v" + app.version.str(), app.status.str(),
                                        "Open Release"}));
    // Indexes follow the order of the visible texts: 1 is the version and 2 the status.
    const auto texts = drawnTexts(*shown[i]);
    EXPECT_TRUE(sameColour(texts.at(2).colour, theme::secondaryForeground()))
        << "no status colours here";
    // The version starts after the row's padding, the fixed name column and one gap, whatever the
    // name's own width; half a pixel is allowed for rounding.
    EXPECT_NEAR(
        texts.at(1).bounds.origin.x - boundsInWindow(*shown[i]).origin.x,
        theme::releases.rowPadding + theme::releases.nameColumnWidth + theme::defaultSpacing, 0.5);
  }

  const auto first = boundsInWindow(*shown[0]);
  const auto second = boundsInWindow(*shown[1]);
  const auto content = boundsInWindow(view());
  EXPECT_EQ(first.origin.x - content.origin.x, theme::screenPadding);
  EXPECT_EQ(first.origin.y - content.origin.y, theme::screenPadding);
  EXPECT_EQ(first.size.width, content.size.width - 2 * theme::screenPadding);
  // The gap runs from the bottom edge of the first row to the top of the second, not from top to
  // top.
  EXPECT_EQ(second.origin.y - (first.origin.y + first.size.height), theme::releases.spacing);
}

TEST_F(ReleasesTest, VersionsLineUpWhateverTheNameLength) {
  // One very short and one very wide name: a column sized by its text would push the middle row's
  // version to the right.
  store->apps = {product("A", "1"), product(std::string(120, 'W'), ""), product("B", "2.0")};
  open(Section::releases);
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  std::vector<float> versionStarts;
  for (ReleaseRow* row : shown) {
    versionStarts.push_back(drawnTexts(*row).at(1).bounds.origin.x);
  }
  EXPECT_EQ(visibleTexts(*shown[1])[1], "v") << "an empty version shows the lone letter";
  for (float x : versionStarts) EXPECT_FLOAT_EQ(x, versionStarts.front());
}

TEST_F(ReleasesTest, FollowsTheStoreAndIgnoresTheSearch) {
  showEveryRow();
  open(Section::releases);
  person.click(root().topBar().searchField());
  // The same text leaves a single tile in the applications grid, so a search that reached this
  // screen would show as fewer than 20 rows.
  person.type("zub");
  EXPECT_EQ(rows().size(), 20u) << "the search reached Releases";
  EXPECT_EQ(visibleTexts(*rows().front()).front(), "Velmora");

  // From many rows to one, to none, and back from none.
  store->apps = {product("Only", "9")};
  settle();
  EXPECT_EQ(visibleTexts(view()),
            (std::vector<std::string>{"Only", "v9", "Active", "Open Release"}));
  store->apps = {};
  settle();
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(visibleTexts(view()).empty()) << "no placeholder";
  store->apps = {product("Solo", "")};
  settle();
  EXPECT_EQ(visibleTexts(view()),
            (std::vector<std::string>{"Solo", "v", "Active", "Open Release"}));
}

TEST_F(ReleasesTest, OpenReleaseChangesNothing) {
  showEveryRow();
  open(Section::releases);
  Gtk::Widget* screen = root().screen();
  // Compares the array's identity, not its contents: assigning an equal copy would fail the check
  // too. Holding it here also keeps its address from being reused.
  const auto before = store->apps.shared();
  const auto texts = visibleTexts(view());
  for (std::size_t row : {0u, 3u}) {
    SCOPED_TRACE(row);
    person.click(rows().at(row)->openRelease());
    EXPECT_EQ(root().screen(), screen);
    EXPECT_EQ(root().selected(), Section::releases);
    EXPECT_EQ(store->apps.shared(), before);
    EXPECT_EQ(visibleTexts(view()), texts);
  }
}

// The keyboard stops at the row, then at its button, and only the one it is on wears the ring: GTK
// marks every ancestor of the focus as showing it.
TEST_F(ReleasesTest, TheRowAndThenItsButtonTakeTheKeyboardEachRingedAlone) {
  open(Section::releases);
  person.focus(*window);
  person.click(root().topBar().searchField());
  ReleaseRow& row = *rows().at(0);
  Gtk::Button& button = row.openRelease();
  // Halfway down each one's leading edge, in the middle of where its ring is drawn.
  const auto ringOf = [](Gtk::Widget& widget) {
    const auto bounds = boundsInWindow(widget);
    // The x lies outside the widget, past the offset and half the ring's width: an edge at 100
    // with offset 2 and width 2 gives 97.
    return std::pair(bounds.origin.x - theme::focusRing.offset - theme::focusRing.width / 2.0,
                     bounds.origin.y + bounds.size.height / 2);
  };
  const auto [rowX, rowY] = ringOf(row);
  const auto [buttonX, buttonY] = ringOf(button);
  // Taken while the search field has the focus, so these pixels are the bare background that the
  // later ones are compared with.
  const WindowPixels unfocused(*window);
  const Pixel aroundRow = unfocused.at(rowX, rowY);
  const Pixel aroundButton = unfocused.at(buttonX, buttonY);
  const auto ringOver = [](const Pixel& below) { return blended(theme::focusRingColour(), below); };

  person.press("Tab");
  ASSERT_EQ(window->get_focus(), &row);
  const WindowPixels onRow(*window);
  EXPECT_TRUE(samePixel(onRow.at(rowX, rowY), ringOver(aroundRow))) << "the row";
  EXPECT_TRUE(samePixel(onRow.at(buttonX, buttonY), aroundButton)) << "its button";

  person.press("Tab");
  ASSERT_EQ(window->get_focus(), &button);
  const WindowPixels onButton(*window);
  EXPECT_TRUE(samePixel(onButton.at(rowX, rowY), aroundRow)) << "the row around the button";
  EXPECT_TRUE(samePixel(onButton.at(buttonX, buttonY), ringOver(aroundButton))) << "the button";
}

}  // namespace
}  // namespace velmora::testing
