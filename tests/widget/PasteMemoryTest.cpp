// Pastes far longer than the search field keeps, through the clipboard with Ctrl+V: the field
// keeps the first characters of each, and memory keeps no more than that.
#include <cstddef>
#include <cstdio>
#include <string>

#include "tests/widget/ResidentMemory.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kPasteBytes = 4 * kKiB * kKiB;
constexpr int kPastes = 20;
// What the whole series may add: one paste's size. The field keeps a few hundred bytes of each;
// GTK 4.8's undo history kept every paste whole, about 80 MiB for the series.
constexpr std::size_t kMostGrowth = kPasteBytes;

class PasteMemoryTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    person.click(root().topBar().searchField());
  }

  // A paste of a different letter each time, so no two pastes are the same text.
  static std::string largeText(int paste) {
    return std::string(kPasteBytes, static_cast<char>('a' + paste % 26));
  }

  std::string shown() { return root().topBar().searchField().get_text().raw(); }

  // Pastes, checks the field kept the paste's first characters, and clears it as a person does.
  void pasteAndClear(int paste) {
    const std::string text = largeText(paste);
    person.pasteWithKeys(text);
    EXPECT_EQ(shown(), text.substr(0, static_cast<std::size_t>(longest())));
    person.press("a", true);
    person.press("BackSpace");
    EXPECT_EQ(shown(), "");
  }

  int longest() { return root().topBar().searchField().get_max_length(); }
};

TEST_F(PasteMemoryTest, ASeriesOfLargePastesKeepsOnlyWhatTheFieldShows) {
  // The first paste loads what any paste needs.
  pasteAndClear(0);
  const std::size_t before = residentBytes();
  for (int paste = 1; paste <= kPastes; ++paste) pasteAndClear(paste);
  const std::size_t after = residentBytes();
  const std::size_t growth = after > before ? after - before : 0;
  std::printf("%d pastes of %zu MiB: resident memory %zu KiB before, %zu KiB after\n", kPastes,
              kPasteBytes / kKiB / kKiB, before / kKiB, after / kKiB);
  EXPECT_LE(growth, kMostGrowth) << kPastes << " pastes of " << kPasteBytes / kKiB / kKiB
                                 << " MiB added " << growth / kKiB << " KiB to resident memory ("
                                 << before / kKiB << " KiB before, " << after / kKiB
                                 << " KiB after); the field keeps " << longest()
                                 << " characters of each";
}

// The field cuts a long paste before it goes in: undo takes the paste back, and redo puts back
// what the field kept of it.
TEST_F(PasteMemoryTest, UndoAndRedoTakeACutPasteBackAndForth) {
  const std::string text = largeText(0);
  person.pasteWithKeys(text);
  const std::string kept = text.substr(0, static_cast<std::size_t>(longest()));
  ASSERT_EQ(shown(), kept);
  person.press("z", true);
  EXPECT_EQ(shown(), "");
  person.press("z", true, true);
  EXPECT_EQ(shown(), kept);
}

}  // namespace
}  // namespace velmora::testing
