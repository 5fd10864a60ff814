// The hairline around an Applications tile, as drawn: centred on the tile's outline, half of it
// inside the tile and half outside, alike on every side.
#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "tests/widget/WindowPixels.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

using TileHairlineTest = WindowTest;

// The hairline at the share of a pixel that each half of it covers, at one pixel per point.
Gdk::RGBA halfHairline() {
  Gdk::RGBA colour = theme::tileStroke();
  colour.set_alpha(colour.get_alpha() * static_cast<float>(theme::grid.tileStrokeWidth) / 2);
  return colour;
}

TEST_F(TileHairlineTest, StraddlesTheOutlineEvenlyOnEverySide) {
  open(Section::apps);
  auto* view = dynamic_cast<ApplicationsView*>(root().screen());
  ASSERT_NE(view, nullptr);
  const auto tiles = descendants<ApplicationTile>(view->grid());
  ASSERT_FALSE(tiles.empty());
  const auto tile = boundsInWindow(*tiles.front());
  const double left = tile.origin.x;
  const double top = tile.origin.y;
  const double right = left + tile.size.width;
  const double bottom = top + tile.size.height;
  const double middleX = left + tile.size.width / 2;
  const double middleY = top + tile.size.height / 2;

  // The last pixel inside the outline and the first outside it, at the middle of each side.
  struct Side {
    const char* name;
    double insideX, insideY, outsideX, outsideY;
  };
  const Side sides[] = {
      {"left", left, middleY, left - 1, middleY},
      {"right", right - 1, middleY, right, middleY},
      {"top", middleX, top, middleX, top - 1},
      {"bottom", middleX, bottom - 1, middleX, bottom},
  };
  const Pixel inside = blended(halfHairline(), pixelOf(theme::panel()));
  const Pixel windowBlack{};
  const Pixel outside = blended(halfHairline(), windowBlack);
  const WindowPixels pixels(*window);
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    EXPECT_TRUE(samePixel(pixels.at(side.insideX, side.insideY), inside)) << "inside the tile";
    EXPECT_TRUE(samePixel(pixels.at(side.outsideX, side.outsideY), outside)) << "outside it";
  }
}

}  // namespace
}  // namespace velmora::testing
