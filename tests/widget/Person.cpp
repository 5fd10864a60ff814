#include "tests/widget/Person.h"

#include <gtkmm/root.h>
// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>
#include <string>

namespace velmora::testing {
namespace {

Display* xDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) throw std::runtime_error("widget tests need an X display");
  return gdk_x11_display_get_xdisplay(display);
}

Window xWindow(Gtk::Widget& widget) {
  GtkNative* native = gtk_widget_get_native(widget.gobj());
  return gdk_x11_surface_get_xid(gtk_native_get_surface(native));
}

// Runs the main loop until the X server has sent everything back and GTK has handled it.
void roundTrip() {
  XSync(xDisplay(), False);
  settle();
}

void key(KeyCode code, bool down) {
  XTestFakeKeyEvent(xDisplay(), code, down, CurrentTime);
}

void strokeKey(KeySym symbol, bool control, bool shift) {
  Display* display = xDisplay();
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(symbol));
  // Keys whose symbol sits on the shifted level need Shift.
  shift = shift || XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
  const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
  if (control) key(controlKey, true);
  if (shift) key(shiftKey, true);
  key(code, true);
  key(code, false);
  if (shift) key(shiftKey, false);
  if (control) key(controlKey, false);
  roundTrip();
}

void raiseAndFocus(Window xid) {
  XRaiseWindow(xDisplay(), xid);
  XSetInputFocus(xDisplay(), xid, RevertToParent, CurrentTime);
}

}  // namespace

void settle() {
  // Two frame-clock ticks of every window: one to lay out, one to paint.
  for (int pass = 0; pass < 2; ++pass) {
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, false);
    int ticks = 0;
    std::vector<std::pair<GtkWidget*, guint>> callbacks;
    GListModel* toplevels = gtk_window_get_toplevels();
    for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
      auto* window = GTK_WIDGET(g_list_model_get_item(toplevels, i));
      if (gtk_widget_get_mapped(window)) {
        callbacks.emplace_back(window, gtk_widget_add_tick_callback(
                                           window,
                                           [](GtkWidget*, GdkFrameClock*, gpointer ticked) {
                                             ++*static_cast<int*>(ticked);
                                             return G_SOURCE_REMOVE;
                                           },
                                           &ticks, nullptr));
      }
      g_object_unref(window);
    }
    const gint64 deadline = g_get_monotonic_time() + G_USEC_PER_SEC;
    while (ticks < static_cast<int>(callbacks.size()) && g_get_monotonic_time() < deadline) {
      g_main_context_iteration(nullptr, true);
    }
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, false);
  }
}

void Person::click(Gtk::Widget& widget) {
  auto& window = dynamic_cast<Gtk::Widget&>(*widget.get_root());
  graphene_point_t centre = GRAPHENE_POINT_INIT(static_cast<float>(widget.get_width()) / 2,
                                                static_cast<float>(widget.get_height()) / 2);
  graphene_point_t inWindow;
  if (!gtk_widget_compute_point(widget.gobj(), window.gobj(), &centre, &inWindow)) {
    throw std::runtime_error("the widget to click is not in a window");
  }
  double surfaceX = 0, surfaceY = 0;
  gtk_native_get_surface_transform(gtk_widget_get_native(window.gobj()), &surfaceX, &surfaceY);

  Display* display = xDisplay();
  const Window xid = xWindow(window);
  int rootX = 0, rootY = 0;
  Window child = 0;
  // The X server counts device pixels: at GDK_SCALE=2 each point is two of them.
  const int scale = window.get_scale_factor();
  XTranslateCoordinates(display, xid, DefaultRootWindow(display),
                        static_cast<int>((inWindow.x + surfaceX) * scale),
                        static_cast<int>((inWindow.y + surfaceY) * scale), &rootX, &rootY, &child);
  raiseAndFocus(xid);
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  roundTrip();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  roundTrip();
}

void Person::focus(Gtk::Window& window) {
  raiseAndFocus(xWindow(window));
  roundTrip();
}

void Person::type(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7e) {
      throw std::runtime_error("Person::type takes printable ASCII; paste other text");
    }
    // Latin-1 keysyms are the characters' own code points.
    strokeKey(static_cast<KeySym>(c), false, false);
  }
}

void Person::paste(Gtk::Editable& field, std::string_view text) {
  int position = field.get_position();
  field.insert_text(Glib::ustring(std::string(text)), static_cast<int>(text.size()), position);
  field.set_position(position);
  settle();
}

void Person::press(std::string_view keyName, bool control, bool shift) {
  const KeySym symbol = XStringToKeysym(std::string(keyName).c_str());
  if (symbol == NoSymbol) throw std::runtime_error("no keysym named " + std::string(keyName));
  strokeKey(symbol, control, shift);
}

void Person::resize(Gtk::Window& window, int width, int height) {
  XResizeWindow(xDisplay(), xWindow(window), static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  roundTrip();
}

}  // namespace velmora::testing

namespace velmora::testing {

std::optional<std::pair<int, int>> minimumSizeHint(Gtk::Window& window) {
  XSizeHints hints{};
  long supplied = 0;
  if (!XGetWMNormalHints(xDisplay(), xWindow(window), &hints, &supplied) ||
      !(hints.flags & PMinSize)) {
    return std::nullopt;
  }
  return std::pair{hints.min_width, hints.min_height};
}

std::pair<int, int> deviceSize(Gtk::Window& window) {
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  XGetGeometry(xDisplay(), xWindow(window), &root, &x, &y, &width, &height, &border, &depth);
  return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace velmora::testing
