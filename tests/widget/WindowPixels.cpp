#include "tests/widget/WindowPixels.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cmath>
#include <ostream>

namespace velmora::testing {
namespace {

constexpr double channelLevels = 255;
// gdk_texture_download() writes cairo's format: four bytes a pixel, blue, green, red, alpha
// (on a little-endian machine), premultiplied; the window is opaque, so the colours are as shown.
constexpr int bytesPerPixel = 4;
constexpr int redByte = 2;
constexpr int greenByte = 1;
constexpr int blueByte = 0;

}  // namespace

int level(double fraction) {
  return static_cast<int>(std::lround(fraction * channelLevels));
}

Pixel pixelOf(const Gdk::RGBA& colour) {
  return {level(colour.get_red()), level(colour.get_green()), level(colour.get_blue())};
}

Pixel blended(const Gdk::RGBA& colour, const Pixel& below) {
  const double alpha = colour.get_alpha();
  auto mix = [alpha](double top, int under) {
    return level(top * alpha + under / channelLevels * (1 - alpha));
  };
  return {mix(colour.get_red(), below.red), mix(colour.get_green(), below.green),
          mix(colour.get_blue(), below.blue)};
}

WindowPixels::WindowPixels(Gtk::Widget& window) {
  GtkWidget* widget = window.gobj();
  width_ = gtk_widget_get_width(widget);
  height_ = gtk_widget_get_height(widget);
  GdkPaintable* paintable = gtk_widget_paintable_new(widget);
  GtkSnapshot* snapshot = gtk_snapshot_new();
  gdk_paintable_snapshot(paintable, snapshot, width_, height_);
  GskRenderNode* node = gtk_snapshot_free_to_node(snapshot);
  if (node) {
    GskRenderer* renderer = gtk_native_get_renderer(GTK_NATIVE(widget));
    graphene_rect_t bounds;
    graphene_rect_init(&bounds, 0, 0, static_cast<float>(width_), static_cast<float>(height_));
    GdkTexture* texture = gsk_renderer_render_texture(renderer, node, &bounds);
    bytes_.resize(static_cast<std::size_t>(width_ * height_ * bytesPerPixel));
    gdk_texture_download(texture, bytes_.data(), static_cast<gsize>(width_ * bytesPerPixel));
    g_object_unref(texture);
    gsk_render_node_unref(node);
  }
  g_object_unref(paintable);
}

Pixel WindowPixels::at(double x, double y) const {
  const int column = static_cast<int>(x);
  const int row = static_cast<int>(y);
  if (bytes_.empty() || column < 0 || row < 0 || column >= width_ || row >= height_) {
    ADD_FAILURE() << "no pixel at " << x << ", " << y;
    return {};
  }
  const guchar* pixel = &bytes_[static_cast<std::size_t>((row * width_ + column) * bytesPerPixel)];
  return {pixel[redByte], pixel[greenByte], pixel[blueByte]};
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
