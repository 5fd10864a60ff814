// The application as the platform starts it, in a process of its own: GTK must not have started
// before the application is made, so this cannot share the widget tests' process.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/VelmoraApp.h"

// GTK keeps its caches alive on purpose until the process ends; the other sanitizer checks stay on.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

namespace velmora {
namespace {

constexpr const char* appId = "app.velmora.Velmora";
// Past this the application is ended and whatever was not seen fails.
constexpr unsigned giveUpMilliseconds = 20'000;

struct Seen {
  bool painted = false;
  bool prefersDark = false;
  // The text colour GTK's own theme gives a plain label in a plain window.
  std::optional<Gdk::RGBA> themeText;
  std::string iconAtFirstFrame;
  std::string iconAfter;
  std::string defaultIconAfter;
};

std::string text(const char* maybe) {
  return maybe ? maybe : "";
}

struct Watch {
  Glib::RefPtr<VelmoraApp> app;
  Gtk::Window* window = nullptr;
  Seen seen;
};

void painted(GdkFrameClock*, Watch* watch) {
  Seen& seen = watch->seen;
  if (seen.painted) return;
  seen.painted = true;
  seen.prefersDark = Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme();
  Gtk::Window plain;
  Gtk::Label label("plain");
  plain.set_child(label);
  seen.themeText = label.get_style_context()->get_color();
  seen.iconAtFirstFrame = text(gtk_window_get_icon_name(watch->window->gobj()));
  // After whatever waits for the frame.
  Glib::signal_idle().connect_once(
      [watch] {
        watch->seen.iconAfter = text(gtk_window_get_icon_name(watch->window->gobj()));
        watch->seen.defaultIconAfter = text(gtk_window_get_default_icon_name());
        watch->app->quit();
      },
      Glib::PRIORITY_LOW);
}

// What the first window shows at its first frame, and just after it.
void watchFirstFrame(Watch& watch) {
  watch.app->signal_window_added().connect([&watch](Gtk::Window* window) {
    watch.window = window;
    window->signal_realize().connect([&watch, window] {
      g_signal_connect(gtk_widget_get_frame_clock(GTK_WIDGET(window->gobj())), "after-paint",
                       G_CALLBACK(painted), &watch);
    });
  });
}

TEST(AppStartup, FirstFrameIsDarkAndTheIconFollowsIt) {
  Watch watch;
  watch.app = VelmoraApp::create();
  watchFirstFrame(watch);
  Glib::signal_timeout().connect_once([&watch] { watch.app->quit(); }, giveUpMilliseconds);
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(watch.app->run(1, argv), 0);
  const Seen& seen = watch.seen;

  ASSERT_TRUE(seen.painted) << "no frame within the time allowed";
  EXPECT_TRUE(seen.prefersDark);
  ASSERT_TRUE(seen.themeText.has_value());
  // The dark variant writes light on dark; the light one dark on light.
  const double lightness =
      (seen.themeText->get_red() + seen.themeText->get_green() + seen.themeText->get_blue()) / 3;
  EXPECT_GT(lightness, 0.5) << "GTK's own theme is not its dark variant";
  EXPECT_EQ(seen.iconAtFirstFrame, "") << "the icon is looked up only after the first frame";
  EXPECT_EQ(seen.iconAfter, appId);
  EXPECT_EQ(seen.defaultIconAfter, appId) << "later windows start with the icon";
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("GSK_RENDERER", "cairo", 0);
  setenv("GDK_BACKEND", "x11", 1);
  return RUN_ALL_TESTS();
}
