// The symbols of the window the application itself opens, started through GtkApplication as the
// platform starts it: GTK's start-up reads the icon theme in its own way (from GTK 4.17 on, before
// the app's start-up code runs), which no window built without the application goes through.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/image.h>
#include <gtkmm/window.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "support/WindowRender.h"

namespace velmora {
namespace {

// Past this the application is ended and whatever was not seen fails.
constexpr unsigned giveUpMilliseconds = 20'000;
// Renderers round a blend by a level or two.
constexpr int levelSlack = 3;
// A blend's share of the tint, read from each channel, agrees to within this.
constexpr double shareSlack = 0.15;
// A symbol covers at least this share of its square in its full tint; GTK's missing-image glyph,
// drawn in its own colours, covers none.
constexpr double leastInkShare = 0.08;
// How far left of a symbol its background is read: clear of its square, inside the row or tile.
constexpr double backgroundOffset = 2;

struct Rgb {
  int channel[3];
};

Rgb rgbOf(const Gdk::RGBA& colour) {
  auto level = [](double fraction) { return static_cast<int>(std::lround(fraction * 255)); };
  return {{level(colour.get_red()), level(colour.get_green()), level(colour.get_blue())}};
}

// The window as its renderer draws it, one pixel a point, rows of B, G, R, A bytes.
class Drawn {
 public:
  explicit Drawn(Gtk::Window& window) {
    GdkTexture* texture = support::renderWidget(window);
    if (texture == nullptr) return;
    width_ = gdk_texture_get_width(texture);
    height_ = gdk_texture_get_height(texture);
    // An array, not a vector: GCC 14 misreads a vector's resize inlined here as freeing a
    // pointer into the middle of a block.
    bytes_ = std::make_unique<guchar[]>(static_cast<std::size_t>(width_) * height_ * 4);
    gdk_texture_download(texture, bytes_.get(), static_cast<gsize>(width_) * 4);
    g_object_unref(texture);
  }

  bool empty() const { return bytes_ == nullptr; }

  Rgb at(int x, int y) const {
    const guchar* pixel = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {{pixel[2], pixel[1], pixel[0]}};
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<guchar[]> bytes_;
};

// What a symbol drawn in `tint` over `background` looks like: every pixel of its square a blend
// of the two (none of another colour), and enough of them in the full tint.
::testing::AssertionResult drawnInItsTint(const Drawn& drawn, Gtk::Image& image,
                                          Gtk::Window& window) {
  graphene_rect_t box;
  if (!gtk_widget_compute_bounds(GTK_WIDGET(image.gobj()), GTK_WIDGET(window.gobj()), &box)) {
    return ::testing::AssertionFailure() << "the symbol is not laid out";
  }
  const Rgb tint = rgbOf(image.get_style_context()->get_color());
  const int left = static_cast<int>(std::lround(box.origin.x));
  const int top = static_cast<int>(std::lround(box.origin.y));
  const int width = static_cast<int>(std::lround(box.size.width));
  const int height = static_cast<int>(std::lround(box.size.height));
  const Rgb background = drawn.at(left - static_cast<int>(backgroundOffset), top + height / 2);
  int inked = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const Rgb pixel = drawn.at(x, y);
      double share = -1;
      bool full = true;
      for (int c = 0; c < 3; ++c) {
        const int span = tint.channel[c] - background.channel[c];
        const int offset = pixel.channel[c] - background.channel[c];
        full = full && std::abs(pixel.channel[c] - tint.channel[c]) <= levelSlack;
        if (std::abs(span) <= levelSlack) {
          if (std::abs(offset) > levelSlack) {
            return ::testing::AssertionFailure()
                   << "a pixel of another colour at " << x << "," << y;
          }
          continue;
        }
        const double channelShare = static_cast<double>(offset) / span;
        if (channelShare < -shareSlack || channelShare > 1 + shareSlack ||
            (share >= 0 && std::abs(channelShare - share) > shareSlack)) {
          return ::testing::AssertionFailure() << "a pixel of another colour at " << x << "," << y;
        }
        share = channelShare;
      }
      if (full) ++inked;
    }
  }
  if (inked < leastInkShare * width * height) {
    return ::testing::AssertionFailure() << "only " << inked << " pixels in the symbol's colour";
  }
  return ::testing::AssertionSuccess();
}

template <typename Found>
std::vector<Found*> descendants(Gtk::Widget& widget) {
  std::vector<Found*> found;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (auto* typed = dynamic_cast<Found*>(child)) found.push_back(typed);
    for (Found* deeper : descendants<Found>(*child)) found.push_back(deeper);
  }
  return found;
}

// The first sidebar row's symbol and the first metric's, as the application's window draws them.
struct Seen {
  bool drawn = false;
  ::testing::AssertionResult sidebar = ::testing::AssertionFailure() << "no sidebar symbol";
  ::testing::AssertionResult metric = ::testing::AssertionFailure() << "no metric symbol";
};

void look(Gtk::Window& window, Seen& seen) {
  const Drawn drawn(window);
  if (drawn.empty()) return;
  seen.drawn = true;
  for (Gtk::Button* row : descendants<Gtk::Button>(window)) {
    const auto images = descendants<Gtk::Image>(*row);
    if (row->has_css_class("vm-row") && !images.empty()) {
      seen.sidebar = drawnInItsTint(drawn, *images.front(), window);
      break;
    }
  }
  for (Gtk::Image* image : descendants<Gtk::Image>(window)) {
    if (image->has_css_class("vm-gold")) {
      seen.metric = drawnInItsTint(drawn, *image, window);
      break;
    }
  }
}

TEST(AppSymbols, TheApplicationsWindowDrawsEverySymbolInItsColour) {
  auto app = VelmoraApp::create();
  Seen seen;
  // After a frame is painted, and whatever waits for it has run; a window not drawn whole yet
  // waits for its next frame.
  struct Watch {
    Glib::RefPtr<VelmoraApp> app;
    Gtk::Window* window = nullptr;
    Seen* seen = nullptr;
  } watch{app, nullptr, &seen};
  app->signal_window_added().connect([&watch](Gtk::Window* window) {
    watch.window = window;
    window->signal_realize().connect([&watch, window] {
      g_signal_connect_swapped(gtk_widget_get_frame_clock(GTK_WIDGET(window->gobj())),
                               "after-paint", G_CALLBACK(+[](Watch* watched) {
                                 Glib::signal_idle().connect_once(
                                     [watched] {
                                       if (watched->seen->drawn) return;
                                       look(*watched->window, *watched->seen);
                                       if (watched->seen->drawn) watched->app->quit();
                                     },
                                     Glib::PRIORITY_LOW);
                               }),
                               &watch);
    });
  });
  Glib::signal_timeout().connect_once([&] { app->quit(); }, giveUpMilliseconds);
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(app->run(1, argv), 0);
  ASSERT_TRUE(seen.drawn) << "no frame within the time allowed";
  EXPECT_TRUE(seen.sidebar) << "the Command row's symbol";
  EXPECT_TRUE(seen.metric) << "the first metric's symbol";
}

}  // namespace
}  // namespace velmora
