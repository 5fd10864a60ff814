/*
 * Checks the dashboard's row of metric tiles and its product card by reading the widgets a window
 * really lays out. The fixture finds both by walking down from the current screen, and the tests
 * compare their texts, colours and bounds with the store and the theme. Tests that change the
 * products assign to the store, call settle() and only then look at the widgets, because the store
 * signals before its value changes.
 */
#include <gtkmm/label.h>

#include "screens/CommandDashboard.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

// A product where the name and status are what matters. The fixed version "1.0" appears in a row
// as "v1.0".
ProductApp product(std::string name, std::string status = "Active") {
  return ProductApp(std::move(name), "Category", "1.0", std::move(status), {"Linux"}, "N/A",
                    "Local");
}

// The helpers look widgets up afresh on each call, so they show the tree as it is now. They depend
// on the order of children: the metric row first in the stack, the card right after it.
class CommandDashboardTest : public WindowTest {
 protected:
  Gtk::Widget& screen() { return *root().screen(); }
  Gtk::Widget& metricRow() { return *firstBox()->get_first_child(); }
  Gtk::Widget& card() { return *metricRow().get_next_sibling(); }

  // The card's rows: its children after the title and subtitle.
  std::vector<Gtk::Widget*> rows() {
    std::vector<Gtk::Widget*> found;
    // Starts at the third child. A card with no products has none, which gives an empty list.
    Gtk::Widget* child = card().get_first_child()->get_next_sibling()->get_next_sibling();
    for (; child; child = child->get_next_sibling()) found.push_back(child);
    return found;
  }

  // A row that isn't there makes at() throw, which fails the test instead of reading past the end.
  std::vector<std::string> rowTexts(std::size_t row) { return visibleTexts(*rows().at(row)); }

 private:
  // The screen's stack, inside its scroll view and padding.
  Gtk::Widget* firstBox() {
    // Steps down through the viewport and the padding to the stack. Another widget put between
    // them would shift what all the helpers return.
    Gtk::Widget* viewport = screen().get_first_child();
    return viewport->get_first_child()->get_first_child();
  }
};

TEST_F(CommandDashboardTest, ShowsFourTilesWithTheirTexts) {
  // Fatal, since the helpers below are only meaningful on this screen's layout.
  ASSERT_NE(dynamic_cast<CommandDashboard*>(&screen()), nullptr);
  EXPECT_EQ(
      visibleTexts(metricRow()),
      (std::vector<std::string>{"20", "Tracked Products", "apps & systems", "\u2014",
                                "Verified Revenue", "connect a trusted ledger", "Local", "Security",
                                "no verified incident feed", "5", "Platforms", "native targets"}));
}

TEST_F(CommandDashboardTest, TilesShareTheRowsWidth) {
  std::vector<float> widths;
  for (auto* tile = metricRow().get_first_child(); tile; tile = tile->get_next_sibling()) {
    widths.push_back(boundsInWindow(*tile).size.width);
  }
  ASSERT_EQ(widths.size(), 4u);
  // Equal shares, to the pixel the row's width leaves over.
  for (float width : widths) EXPECT_NEAR(width, widths.front(), 1);
  // Four tiles and the three gaps between them fill the row. The other tiles may each differ from
  // the first by a pixel, so four times the first can miss the total by a few, hence the wider
  // tolerance.
  EXPECT_NEAR(widths.front() * 4 + 3 * theme::metric.rowSpacing,
              boundsInWindow(metricRow()).size.width, 4);
}

TEST_F(CommandDashboardTest, CardListsTheFirstTenProductsInStoreOrder) {
  const auto texts = visibleTexts(card());
  EXPECT_EQ(texts.at(0), "Priority Applications");
  EXPECT_EQ(texts.at(1), "Your product ecosystem");
  ASSERT_EQ(rows().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    const ProductApp& app = store->apps.get()[i];
    EXPECT_EQ(rowTexts(i),
              (std::vector<std::string>{app.name, app.category, "v" + app.version, app.status}));
  }
  // Written out rather than read from the store, so one row is checked against fixed text. Its
  // version has no dots and still gets the "v".
  EXPECT_EQ(rowTexts(7),
            (std::vector<std::string>{"KavrinOS", "Operating System", "v11", "Development"}));
}

TEST_F(CommandDashboardTest, FollowsTheStoreAfterItAnnouncesAChange) {
  // Pairs of products and expected rows around the limit of ten: none, a few, exactly ten, and
  // eleven, where the tile says 11 but the card stops at ten rows.
  const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {3, 3}, {10, 10}, {11, 10}};
  for (auto [count, shownRows] : cases) {
    SCOPED_TRACE(count);
    std::vector<ProductApp> apps;
    // Appended, not "P" + ...: GCC 12 at -O3 reports a false -Wrestrict on that form.
    for (std::size_t i = 0; i < count; ++i) {
      apps.push_back(product(std::string("P").append(std::to_string(i))));
    }
    store->apps = apps;
    settle();
    EXPECT_EQ(visibleTexts(metricRow()).at(0), std::to_string(count));
    EXPECT_EQ(rows().size(), shownRows);
    // With no rows, shownRows - 1 would wrap round to a huge unsigned index. For eleven products
    // the last row is P9, not P10.
    if (shownRows > 0) {
      EXPECT_EQ(rowTexts(shownRows - 1).at(0), apps[shownRows - 1].name);
    }
    EXPECT_EQ(visibleTexts(metricRow()).at(3), "\u2014") << "the other tiles never change";
  }
}

TEST_F(CommandDashboardTest, AStoreChangeUpdatesTheRowsInPlace) {
  // Rows from the seeded store, kept to compare addresses. Eight of these ten go away with the
  // change, so only the first two are compared afterwards.
  const auto before = rows();
  Gtk::Widget* firstName = descendants<Gtk::Label>(*before.at(0)).at(0);
  store->apps = {product("Renamed"), product("Second", "Development")};
  settle();
  const auto after = rows();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], before[0]) << "rows that remain are kept";
  EXPECT_EQ(after[1], before[1]);
  // The label inside the row is kept too, so the new name was set on it rather than on a
  // replacement.
  EXPECT_EQ(descendants<Gtk::Label>(*after[0]).at(0), firstName);
  EXPECT_EQ(rowTexts(1), (std::vector<std::string>{"Second", "Category", "v1.0", "Development"}));
  // The second seeded product was Active, so this kept row has to change its colour along with its
  // text.
  EXPECT_TRUE(sameColour(textColour(*descendants<Gtk::Label>(*after[1]).back()), theme::gold()))
      << "a status that is no longer Active turns gold";
}

TEST_F(CommandDashboardTest, StatusIsGreenOnlyWhenExactlyActive) {
  // The last two differ from "Active" only by case and by a trailing space, and both must be gold:
  // the status is matched without folding case or trimming.
  store->apps = {product("A", "Active"), product("B", "Development"), product("C", "active"),
                 product("D", "Active ")};
  settle();
  const std::pair<std::size_t, const Gdk::RGBA*> expected[] = {
      {0, &theme::standardGreen()}, {1, &theme::gold()}, {2, &theme::gold()}, {3, &theme::gold()}};
  for (auto [row, colour] : expected) {
    SCOPED_TRACE(row);
    // Labels come in the order name, category, version, status, so the status is the last and the
    // version is at 2.
    auto labels = descendants<Gtk::Label>(*rows().at(row));
    EXPECT_TRUE(sameColour(textColour(*labels.back()), *colour));
    EXPECT_TRUE(sameColour(textColour(*labels.at(2)), theme::gold())) << "the version";
  }
}

TEST_F(CommandDashboardTest, ALongNameKeepsTheNameColumnItsWidth) {
  store->apps = {product("Short"),
                 product("An extraordinarily long product name that would never fit in the "
                         "column of two hundred and ten")};
  settle();
  std::vector<float> categoryStarts;
  for (Gtk::Widget* row : rows()) {
    auto labels = descendants<Gtk::Label>(*row);
    categoryStarts.push_back(boundsInWindow(*labels.at(1)).origin.x);
    // Only an upper bound, as a short name's label may be narrower than its column. The category's
    // start, checked next, shows that the column keeps its full width in both rows.
    EXPECT_LE(boundsInWindow(*labels.at(0)).size.width, theme::command.nameColumnWidth);
    EXPECT_NEAR(boundsInWindow(*labels.at(1)).origin.x - boundsInWindow(*row).origin.x,
                theme::command.nameColumnWidth + theme::defaultSpacing, 0.5)
        << "the name column, then the default spacing";
  }
  EXPECT_FLOAT_EQ(categoryStarts.at(0), categoryStarts.at(1));
  EXPECT_GT(boundsInWindow(*descendants<Gtk::Label>(*rows().at(1)).at(0)).size.height,
            boundsInWindow(*descendants<Gtk::Label>(*rows().at(0)).at(0)).size.height)
      << "the long name wraps";
}

}  // namespace
}  // namespace velmora::testing
