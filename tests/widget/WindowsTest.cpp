/*
 * Checks what windows on one store share and what they keep to themselves. The fixture adds a
 * second window to the one its base opens, the tests click and type in either, and the section and
 * search are then compared window by window. A change to the store has to show in both.
 */
#include <gtkmm/label.h>

#include "support/AppWindow.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// Two windows of one process on one store, as New Window makes them.
class WindowsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    other = support::openWindow(*store);
    settle();
  }
  // Taken down in reverse order: the second window closes first, then the base closes its own and
  // settles.
  void TearDown() override {
    other.reset();
    WindowTest::TearDown();
  }

  RootView& otherRoot() { return other->rootView(); }

  std::unique_ptr<MainWindow> other;
};

// The field's text and the search the root holds are compared separately, so text that stays in
// the field without reaching the root fails here. The loop also catches a row left highlighted
// after another was chosen.
void expectState(RootView& root, Section section, const std::string& search) {
  EXPECT_EQ(root.selected(), section);
  EXPECT_EQ(root.topBar().title().get_text().raw(), std::string(section.rawValue()));
  for (Section row : Section::allCases()) {
    EXPECT_EQ(root.sidebar().row(row).has_css_class("vm-selected"), row == section)
        << row.rawValue();
  }
  EXPECT_EQ(root.topBar().searchField().get_text().raw(), search);
  EXPECT_EQ(root.search().raw(), search);
}

TEST_F(WindowsTest, ANewWindowStartsOnCommandWithAnEmptySearch) {
  person.click(root().sidebar().row(Section::releases));
  person.click(root().topBar().searchField());
  person.type("mo");

  // The first window is on Releases with "mo" typed, so state carried over from it would show up
  // here. The expectations do not end the test when they fail, so the delete below is still
  // reached.
  auto* third = new MainWindow(*store);
  third->present();
  settle();
  expectState(third->rootView(), Section::command, "");
  delete third;
}

TEST_F(WindowsTest, EachWindowKeepsItsOwnSectionAndSearch) {
  person.click(root().sidebar().row(Section::apps));
  person.click(root().topBar().searchField());
  person.type("mo");
  expectState(root(), Section::apps, "mo");
  expectState(otherRoot(), Section::command, "");

  person.click(otherRoot().sidebar().row(Section::security));
  person.click(otherRoot().topBar().searchField());
  person.type("zu");
  expectState(otherRoot(), Section::security, "zu");
  expectState(root(), Section::apps, "mo");

  // The first window's grid still filters by its own text.
  EXPECT_EQ(tileNames(*root().screen()),
            (std::vector<std::string>{"Velmora", "The Marrowby", "Felmont"}));
}

// Two stores seeded alike would show the same texts too: a change to the one store must reach
// both windows.
TEST_F(WindowsTest, BothWindowsShowTheOneStore) {
  person.click(root().sidebar().row(Section::releases));
  person.click(otherRoot().sidebar().row(Section::releases));
  EXPECT_EQ(visibleTexts(*root().screen()), visibleTexts(*otherRoot().screen()));

  // This is a copy, cut down to the first product and renamed. Assigning it back changes the store
  // in a single step, and the settle that follows comes before either screen is read.
  auto apps = store->apps.get();
  apps.erase(apps.begin() + 1, apps.end());
  apps.front().name = "Renamed";
  store->apps = apps;
  settle();

  const std::vector<std::string> oneRow = {"Renamed", "v0.1.0", "Active", "Open Release"};
  EXPECT_EQ(visibleTexts(*root().screen()), oneRow);
  EXPECT_EQ(visibleTexts(*otherRoot().screen()), oneRow);
}

}  // namespace
}  // namespace velmora::testing
