#include <gtkmm/label.h>

#include <algorithm>
#include <vector>

#include "tests/widget/WindowTest.h"
#include "widgets/EqualShareRow.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora::testing {
namespace {

constexpr int spacing = 14;

struct Placed {
  int x;
  int width;
};

// Three tiles that wrap between words, one of them around a long word, and one whose single long
// word cannot wrap at all.
class EqualShareRowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    tiles_ = {&views::text("a b c"), &views::text("Considerable width"),
              &views::line("Unwrappablewordthatholdsitsground"), &views::text("a b c")};
    // Filling its share, as a tile does.
    for (Gtk::Widget* tile : tiles_) tile->set_halign(Gtk::Align::FILL);
    row_ = Gtk::make_managed<EqualShareRow>(
        spacing, std::initializer_list<Gtk::Widget*>{tiles_[0], tiles_[1], tiles_[2], tiles_[3]});
  }

  void TearDown() override {
    window->unset_child();
    WindowTest::TearDown();
  }

  std::vector<Placed> laidOutAt(int width) {
    // The frame of the last width lets go of the row as it goes.
    row_->reference();
    window->unset_child();
    settle();
    auto& frame = WidthFrame::fixed(*row_, width);
    row_->unreference();
    frame.set_halign(Gtk::Align::START);
    window->set_child(frame);
    settle();
    std::vector<Placed> placed;
    const float left = boundsInWindow(*row_).origin.x;
    for (Gtk::Widget* tile : tiles_) {
      const auto bounds = boundsInWindow(*tile);
      placed.push_back({static_cast<int>(bounds.origin.x - left), tile->get_width()});
    }
    return placed;
  }

  static int leastWidth(Gtk::Widget& tile) {
    int minimum = 0, natural = 0, ignored = 0;
    tile.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
    return minimum;
  }

  std::vector<Gtk::Widget*> tiles_;
  EqualShareRow* row_ = nullptr;
};

TEST_F(EqualShareRowTest, SharesEquallyButWhatATileCannotDoWithout) {
  const int unwrappable = leastWidth(*tiles_[2]);
  const int longWord = leastWidth(*tiles_[1]);
  const int gaps = 3 * spacing;
  // Enough over a least width that a share of it is plainly wider.
  const int slack = 40;
  const struct {
    int width;
    int held;
  } cases[] = {
      // Four equal shares.
      {4 * unwrappable + gaps + slack, 0},
      // The unwrappable tile keeps its width and the others share the rest.
      {unwrappable + 3 * longWord + gaps + slack, 1},
      // Less again: the share left falls below the long word, which is held at its width too.
      {unwrappable + 2 * longWord + gaps, 2},
  };
  for (const auto& [width, held] : cases) {
    SCOPED_TRACE(width);
    const std::vector<Placed> placed = laidOutAt(width);
    int x = 0, atLeast = 0, widestShared = 0, narrowestShared = width;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].x, x) << "tiles side by side, in order, " << spacing << " apart";
      const int least = leastWidth(*tiles_[i]);
      EXPECT_GE(placed[i].width, least) << "tile " << i << " squeezed";
      x += placed[i].width + spacing;
      if (placed[i].width == least) {
        ++atLeast;
      } else {
        widestShared = std::max(widestShared, placed[i].width);
        narrowestShared = std::min(narrowestShared, placed[i].width);
      }
    }
    EXPECT_EQ(x - spacing, width) << "the row is filled exactly";
    EXPECT_EQ(atLeast, held) << "tiles held at their least width";
    EXPECT_LE(widestShared - narrowestShared, 1) << "the tiles not held share alike";
  }
}

TEST_F(EqualShareRowTest, EachTileStandsInTheMiddleOfTheRowAtItsOwnHeight) {
  // Narrow enough that the second tile wraps onto two lines and the others keep one; the row is
  // as tall as the window.
  const std::vector<Placed> placed =
      laidOutAt(leastWidth(*tiles_[2]) + 3 * leastWidth(*tiles_[1]) + 3 * spacing);
  const int rowHeight = row_->get_height();
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    SCOPED_TRACE(i);
    int minimum = 0, natural = 0, ignored = 0;
    tiles_[i]->measure(Gtk::Orientation::VERTICAL, placed[i].width, minimum, natural, ignored,
                       ignored);
    EXPECT_EQ(tiles_[i]->get_height(), natural);
    const float top = boundsInWindow(*tiles_[i]).origin.y - boundsInWindow(*row_).origin.y;
    EXPECT_EQ(static_cast<int>(top), (rowHeight - natural) / 2);
  }
  EXPECT_GT(tiles_[1]->get_height(), tiles_[0]->get_height()) << "the long word's tile wraps";
}

TEST_F(EqualShareRowTest, RightToLeftRunsFromTheRightEdge) {
  row_->set_direction(Gtk::TextDirection::RTL);
  const int width = 4 * leastWidth(*tiles_[2]) + 3 * spacing;
  const std::vector<Placed> placed = laidOutAt(width);
  EXPECT_EQ(placed.front().x + placed.front().width, width);
  EXPECT_EQ(placed.back().x, 0);
}

}  // namespace
}  // namespace velmora::testing
