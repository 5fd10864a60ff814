#pragma once

#include <gtest/gtest.h>
#include <gtkmm/widget.h>

#include <vector>

namespace velmora::testing {

// One colour as the screen shows it: 8-bit red, green and blue.
struct Pixel {
  int red = 0;
  int green = 0;
  int blue = 0;

  bool operator==(const Pixel&) const = default;
};

// The level a colour channel is drawn at, from its fraction of full intensity.
int level(double fraction);
// What a solid fill of `colour` shows.
Pixel pixelOf(const Gdk::RGBA& colour);
// What `colour` at its opacity shows over an opaque `below`.
Pixel blended(const Gdk::RGBA& colour, const Pixel& below);

// A window drawn by its own renderer, as it would appear on the screen, at one pixel per point.
class WindowPixels {
 public:
  explicit WindowPixels(Gtk::Widget& window);

  int width() const { return width_; }
  int height() const { return height_; }

  // The pixel at a point in window coordinates.
  Pixel at(double x, double y) const;
  // The brightest pixel of an area in window coordinates: where light text on a darker fill is
  // drawn at its full colour.
  Pixel brightestIn(const graphene_rect_t& area) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<guchar> bytes_;
};

// Whether two pixels look the same: every channel within one level, as renderers round.
::testing::AssertionResult samePixel(const Pixel& actual, const Pixel& expected);

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace velmora::testing
