/*
 * Turns a rendered window into bytes that tests can probe, and turns theme colours into the levels
 * expected there. The constructor renders once and copies the result, so later changes to the
 * window do not show; at() and brightestIn() read that copy. pixelOf() and blended() work out the
 * expected pixel through the same level() rounding, and samePixel() compares the two sides.
 */
#include "tests/widget/WindowPixels.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <ostream>

#include "support/WindowRender.h"

namespace velmora::testing {
namespace {

// The highest level, not the number of levels: a fraction of 1 has to come out as 255.
constexpr double channelLevels = 255;
// gdk_texture_download() writes cairo's format: four bytes a pixel, blue, green, red, alpha
// (on a little-endian machine), premultiplied; the window is opaque, so the colours are as shown.
constexpr int bytesPerPixel = 4;
constexpr int redByte = 2;
constexpr int greenByte = 1;
constexpr int blueByte = 0;

}  // namespace

// Rounds rather than truncates: the panel's green, 0.065, is 16.575 and becomes 17. Nothing is
// clamped, so the fraction has to lie between 0 and 1.
int level(double fraction) {
  return static_cast<int>(std::lround(fraction * channelLevels));
}

Pixel pixelOf(const Gdk::RGBA& colour) {
  return {level(colour.get_red()), level(colour.get_green()), level(colour.get_blue())};
}

// Mixes in fractions and rounds once at the end. The placeholder's white at 0.3025 over the
// panel's red level of 14 gives 0.3025 + 14 / 255 * 0.6975, about 0.341, so level 87.
Pixel blended(const Gdk::RGBA& colour, const Pixel& below) {
  const double alpha = colour.get_alpha();
  auto mix = [alpha](double top, int under) {
    return level(top * alpha + under / channelLevels * (1 - alpha));
  };
  return {mix(colour.get_red(), below.red), mix(colour.get_green(), below.green),
          mix(colour.get_blue(), below.blue)};
}

WindowPixels::WindowPixels(Gtk::Widget& window)
    : width_(window.get_width()), height_(window.get_height()) {
  // With no texture, bytes_ stays empty, and at() reports that as a failure on the first read.
  if (GdkTexture* texture = support::renderWidget(window)) {
    // The buffer is sized from the widget, so the texture has to have exactly those dimensions:
    // the download writes as many rows as the texture has.
    bytes_.resize(static_cast<std::size_t>(width_ * height_ * bytesPerPixel));
    gdk_texture_download(texture, bytes_.data(), static_cast<gsize>(width_ * bytesPerPixel));
    g_object_unref(texture);
  }
}

Pixel WindowPixels::at(double x, double y) const {
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  // The failure is recorded here because the black returned below could pass for an expected
  // black.
  if (bytes_.empty() || column < 0 || row < 0 || column >= width_ || row >= height_) {
    ADD_FAILURE() << "no pixel at " << x << ", " << y;
    return {};
  }
  // Rows lie end to end without padding: in a window 3 pixels wide, column 1 of row 2 starts at
  // byte (2 * 3 + 1) * 4 = 28.
  const guchar* pixel = &bytes_[static_cast<std::size_t>((row * width_ + column) * bytesPerPixel)];
  return {pixel[redByte], pixel[greenByte], pixel[blueByte]};
}

// Samples in steps of one point from the area's origin and ranks by the plain sum of the channels;
// the first of equals wins. An empty area gives the pixel at its origin.
Pixel WindowPixels::brightestIn(const graphene_rect_t& area) const {
  Pixel brightest = at(area.origin.x, area.origin.y);
  const auto lightness = [](const Pixel& pixel) { return pixel.red + pixel.green + pixel.blue; };
  for (double y = area.origin.y; y < area.origin.y + area.size.height; ++y) {
    for (double x = area.origin.x; x < area.origin.x + area.size.width; ++x) {
      const Pixel pixel = at(x, y);
      if (lightness(pixel) > lightness(brightest)) brightest = pixel;
    }
  }
  return brightest;
}

::testing::AssertionResult samePixel(const Pixel& actual, const Pixel& expected) {
  const bool same = std::abs(actual.red - expected.red) <= 1 &&
                    std::abs(actual.green - expected.green) <= 1 &&
                    std::abs(actual.blue - expected.blue) <= 1;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not " << expected;
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
  return out << "(" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ")";
}

}  // namespace velmora::testing
