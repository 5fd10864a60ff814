// The benchmark's count of a window's round trips to the X server: every request of the window's
// client that the server answers, and nothing else.
#include <gtkmm/native.h>

#include <functional>

#include "support/RoundTrips.h"
#include "tests/widget/WindowTest.h"
// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

namespace velmora::testing {
namespace {

using RoundTripsTest = WindowTest;

G_GNUC_BEGIN_IGNORE_DEPRECATIONS

Display* windowDisplay() {
  return gdk_x11_display_get_xdisplay(gdk_display_get_default());
}

Window windowId(Gtk::Window& window) {
  return gdk_x11_surface_get_xid(gtk_native_get_surface(GTK_NATIVE(window.gobj())));
}

G_GNUC_END_IGNORE_DEPRECATIONS

struct Case {
  const char* name;
  std::function<void(Gtk::Window&)> send;
  long long counted;
};

TEST_F(RoundTripsTest, CountsTheRequestsOfTheWindowsClientThatTheServerAnswers) {
  const Case cases[] = {
      {"one request answered", [](Gtk::Window&) { XSync(windowDisplay(), False); }, 1},
      {"three requests answered",
       [](Gtk::Window&) {
         for (int i = 0; i < 3; ++i) XSync(windowDisplay(), False);
       },
       3},
      {"an extension's request answered",
       [](Gtk::Window&) {
         int ignored = 0;
         XTestQueryExtension(windowDisplay(), &ignored, &ignored, &ignored, &ignored);
       },
       1},
      {"requests that wait for nothing",
       [](Gtk::Window& window) {
         XRaiseWindow(windowDisplay(), windowId(window));
         XBell(windowDisplay(), 0);
         XFlush(windowDisplay());
       },
       0},
      {"another client's request answered",
       [](Gtk::Window&) {
         Display* other = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
         ASSERT_NE(other, nullptr);
         XSync(other, False);
         XCloseDisplay(other);
       },
       0},
  };
  // Xlib asks the server about an extension once, on its first use.
  int ignored = 0;
  XTestQueryExtension(windowDisplay(), &ignored, &ignored, &ignored, &ignored);
  support::RoundTrips roundTrips(*window);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const long long before = roundTrips.count();
    each.send(*window);
    EXPECT_EQ(roundTrips.count() - before, each.counted);
  }
}

}  // namespace
}  // namespace velmora::testing
