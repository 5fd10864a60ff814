/*
 * Turns key names and widgets into X test events on the default GTK display. A press follows a
 * widget's centre from widget to window, surface and root coordinates, and gives that window the X
 * input focus, which directs later keys to it. The button stays down until the release is sent.
 */
#include "bench/XInput.h"

#include <gtkmm/native.h>
// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>
#include <string>

namespace velmora::bench {
namespace {

Display* xDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) throw std::runtime_error("the window benchmark needs X11");
  return gdk_x11_display_get_xdisplay(display);
}

}  // namespace

void sendKey(std::string_view keyName) {
  Display* display = xDisplay();
  const KeySym symbol = XStringToKeysym(std::string(keyName).c_str());
  const KeyCode code = XKeysymToKeycode(display, symbol);
  // An unknown name gives NoSymbol, and a symbol absent from the keyboard map has no keycode; both
  // arrive here as 0.
  if (code == 0) throw std::runtime_error("no key named " + std::string(keyName));
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

void sendPress(Gtk::Widget& widget) {
  GtkWidget* root = GTK_WIDGET(gtk_widget_get_root(widget.gobj()));
  const graphene_point_t centre = GRAPHENE_POINT_INIT(static_cast<float>(widget.get_width()) / 2,
                                                      static_cast<float>(widget.get_height()) / 2);
  graphene_point_t inWindow;
  if (!gtk_widget_compute_point(widget.gobj(), root, &centre, &inWindow)) {
    throw std::runtime_error("the widget to click is not in a window");
  }
  // GTK measures from the window widget, X from its surface, which may include shadows: (210, 120)
  // with a transform of (14, 12) becomes (224, 132).
  double surfaceX = 0, surfaceY = 0;
  GtkNative* native = gtk_widget_get_native(root);
  gtk_native_get_surface_transform(native, &surfaceX, &surfaceY);
  Display* display = xDisplay();
  const Window xid = gdk_x11_surface_get_xid(gtk_native_get_surface(native));
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, xid, DefaultRootWindow(display),
                        static_cast<int>(inWindow.x + surfaceX),
                        static_cast<int>(inWindow.y + surfaceY), &rootX, &rootY, &child);
  XSetInputFocus(display, xid, RevertToParent, CurrentTime);
  // Screen -1 means the pointer's current one. The move comes first because the press lands
  // wherever the pointer is.
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XFlush(display);
}

void sendRelease() {
  Display* display = xDisplay();
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
}

}  // namespace velmora::bench
