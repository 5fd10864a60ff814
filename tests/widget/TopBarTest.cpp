/*
 * Tests a top bar set alone in a real window, driven by simulated clicks and keys. The fixture
 * records each text the search's change signal sends in one list, in order, so a test can check
 * how many sends an action causes as well as what they carry.
 */
#include <string>
#include <vector>

#include "app/TopBar.h"
#include "support/Settle.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// A top bar on its own in a real window, in place of the window's content.
class TopBarTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    topBar = Gtk::make_managed<TopBar>([] { return std::nullopt; });
    topBar->search().changed().connect(
        [this](const Glib::ustring& text) { sent.push_back(text.raw()); });
    window->set_child(*topBar);
    settle();
  }

  TopBar* topBar = nullptr;
  std::vector<std::string> sent;
};

TEST_F(TopBarTest, TypingSendsEachNewSearchOnceItIsInPlace) {
  // This second handler runs during the signal itself, so it sees whether the stored search
  // already equals the text being sent.
  topBar->search().changed().connect([this](const Glib::ustring& text) {
    EXPECT_EQ(topBar->search().get().raw(), text.raw()) << "sent before it was in place";
  });
  person.click(topBar->searchField());
  person.type("mo");
  EXPECT_EQ(sent, (std::vector<std::string>{"m", "mo"}));
  EXPECT_EQ(topBar->search().get().raw(), "mo");
}

TEST_F(TopBarTest, EscapeEmptiesTheFieldAndTheSearchOnce) {
  person.click(topBar->searchField());
  person.type("x");
  person.press("Escape");
  EXPECT_EQ(topBar->searchField().get_text().raw(), "");
  // One entry for typing "x" and one for Escape; clearing the search twice would leave a third.
  EXPECT_EQ(sent, (std::vector<std::string>{"x", ""}));
  // An empty field keeps Escape for the window, and sends nothing.
  person.press("Escape");
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(TopBarTest, ShowingASectionNamesItInTheTitleAndThePath) {
  // Two sections in turn, so the second must replace the first one's texts.
  for (Section section : {Section::security, Section::apps}) {
    topBar->show(section);
    EXPECT_EQ(topBar->title().get_text().raw(), std::string(section.rawValue()));
    EXPECT_EQ(topBar->path().get_text().raw(), "Velmora / " + std::string(section.rawValue()));
  }
  EXPECT_TRUE(sent.empty()) << "the search is untouched";
}

}  // namespace
}  // namespace velmora::testing
