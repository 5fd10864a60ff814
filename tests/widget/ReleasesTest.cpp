/*
 * Checks the releases screen in a real window: the text and spacing of its rows, how few of them
 * it builds for a long list, how it follows the store, and that pressing a row's button leaves
 * everything as it was. Each test opens the section first, because `view()` throws while another
 * screen is shown. The rows are then read back from the live widget tree. Products assigned while
 * the screen is already open need a `settle()` before the rows are read.
 */
#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>

#include "screens/ReleaseRow.h"
#include "screens/ReleasesView.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

class ReleasesTest : public WindowTest {
 protected:
  ReleasesView& view() {
    auto* releases = dynamic_cast<ReleasesView*>(root().screen());
    if (!releases) throw std::runtime_error("Releases is not shown");
    return *releases;
  }
  // Walks the widget tree anew at each call, so fetch the rows again after scrolling or changing
  // the store instead of keeping old pointers.
  std::vector<ReleaseRow*> rows() { return descendants<ReleaseRow>(view()); }
};

ProductApp product(std::string name, std::string version) {
  return ProductApp(std::move(name), "Tools", std::move(version), "Active", {"Linux"}, "N/A",
                    "Local");
}

TEST_F(ReleasesTest, RowsShowNameVersionStatusAndButtonInStoreOrder) {
  open(Section::releases);
  const auto shown = rows();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(visibleTexts(*shown[0]),
            (std::vector<std::string>{"Velmora", "v0.1.0", "Active", "Open Release"}));
  EXPECT_EQ(visibleTexts(*shown[1]).front(), "The Marrowby");
  EXPECT_EQ(visibleTexts(*shown[2]).front(), "Zub");

  const auto first = boundsInWindow(*shown[0]);
  const auto second = boundsInWindow(*shown[1]);
  const auto content = boundsInWindow(view());
  EXPECT_EQ(first.origin.x - content.origin.x, theme::screenPadding);
  EXPECT_EQ(first.origin.y - content.origin.y, theme::screenPadding);
  EXPECT_EQ(first.size.width, content.size.width - 2 * theme::screenPadding);
  // The gap runs from the bottom edge of the first row to the top edge of the second.
  EXPECT_EQ(second.origin.y - (first.origin.y + first.size.height), theme::releases.spacing);
}

TEST_F(ReleasesTest, VersionsLineUpWhateverTheNameLength) {
  // Names of 1 and 120 characters: a version placed straight after its name would start at a
  // different x in each row.
  store->apps = {product("A", "1"), product(std::string(120, 'W'), ""), product("B", "2.0")};
  open(Section::releases);
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 3u);
  std::vector<float> versionStarts;
  for (ReleaseRow* row : shown) {
    auto labels = descendants<Gtk::Label>(*row);
    ASSERT_GE(labels.size(), 2u);
    // The second label in tree order is the version; the first is the name.
    versionStarts.push_back(boundsInWindow(*labels[1]).origin.x);
  }
  EXPECT_EQ(visibleTexts(*shown[1])[1], "v") << "an empty version shows the lone letter";
  for (float x : versionStarts) EXPECT_FLOAT_EQ(x, versionStarts.front());
}

TEST_F(ReleasesTest, BuildsOnlyTheRowsInViewAndScrollsToTheLast) {
  std::vector<ProductApp> many;
  for (int i = 0; i < 10'000; ++i) many.push_back(product("Product " + std::to_string(i), "1"));
  store->apps = std::move(many);
  open(Section::releases);
  EXPECT_LT(rows().size(), 50u) << "a window shows about ten rows";

  auto adjustment = view().get_vadjustment();
  for (int pass = 0; pass < 3; ++pass) {
    // The list learns its full height as it lays out rows; each pass goes to the new bottom.
    adjustment->set_value(adjustment->get_upper());
    settle();
  }
  const auto shown = rows();
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 50u);
  EXPECT_EQ(visibleTexts(*shown.back()).front(), "Product 9999");
}

TEST_F(ReleasesTest, FollowsTheStoreAndIgnoresTheSearch) {
  open(Section::releases);
  person.click(root().searchField());
  person.type("zub");
  // "zub" matches the third seeded product, so a list that obeyed the search would start with
  // "Zub" instead.
  EXPECT_EQ(visibleTexts(*rows().front()).front(), "Velmora");

  store->apps = {product("Only", "9")};
  settle();
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(visibleTexts(*rows().front()),
            (std::vector<std::string>{"Only", "v9", "Active", "Open Release"}));
  store->apps = {};
  settle();
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(visibleTexts(view()).empty()) << "no placeholder";
}

TEST_F(ReleasesTest, OpenReleaseChangesNothing) {
  open(Section::releases);
  Gtk::Widget* screen = root().screen();
  // Holding the pointer keeps the old array alive, so no new array can take its address. The
  // comparison below therefore notices a replaced array even if its contents are equal.
  const auto before = store->apps.shared();
  person.click(rows().front()->openRelease());
  EXPECT_EQ(root().screen(), screen);
  EXPECT_EQ(root().selected(), Section::releases);
  EXPECT_EQ(store->apps.shared(), before);
}

}  // namespace
}  // namespace velmora::testing
