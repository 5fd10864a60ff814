#include "support/XInput.h"

#include <gtkmm/native.h>
// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/Settle.h"

namespace velmora::support {
namespace {

// GTK 4.18 deprecates its whole X11 backend, these two calls with it, and names nothing in their
// place: a person's keys and pointer reach an X window only through XTest.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

Display* xDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) throw std::runtime_error("driving a window needs X11");
  return gdk_x11_display_get_xdisplay(display);
}

Window xWindow(Gtk::Widget& widget) {
  GtkNative* native = gtk_widget_get_native(widget.gobj());
  return gdk_x11_surface_get_xid(gtk_native_get_surface(native));
}

G_GNUC_END_IGNORE_DEPRECATIONS

void raiseAndFocus(Window xid) {
  XRaiseWindow(xDisplay(), xid);
  XSetInputFocus(xDisplay(), xid, RevertToParent, CurrentTime);
}

void key(KeyCode code, bool down) {
  XTestFakeKeyEvent(xDisplay(), code, down, CurrentTime);
}

void strokeSymbol(KeySym symbol, bool control, bool shift) {
  Display* display = xDisplay();
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) throw std::runtime_error("no key for keysym " + std::to_string(symbol));
  shift = shift || XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
  const KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
  if (control) key(controlKey, true);
  if (shift) key(shiftKey, true);
  key(code, true);
  key(code, false);
  if (shift) key(shiftKey, false);
  if (control) key(controlKey, false);
  XFlush(display);
}

// Keysyms above this carry a Unicode code point in their low bits.
constexpr KeySym unicodeKeysyms = 0x1000000;
// Latin-1 characters are their own keysyms.
constexpr gunichar lastLatin1 = 0xff;

// A key code with nothing on it, to lend to one character at a time.
KeyCode spareKey(Display* display) {
  int first = 0, last = 0, perKey = 0;
  XDisplayKeycodes(display, &first, &last);
  KeySym* map =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKey);
  KeyCode spare = 0;
  for (int code = last; code >= first && spare == 0; --code) {
    bool empty = true;
    for (int level = 0; level < perKey; ++level) {
      empty = empty && map[(code - first) * perKey + level] == NoSymbol;
    }
    if (empty) spare = static_cast<KeyCode>(code);
  }
  XFree(map);
  if (spare == 0) throw std::runtime_error("the keyboard has no spare key to type with");
  return spare;
}

void bind(KeyCode code, KeySym symbol) {
  // The same symbol with and without Shift, so no modifier state changes the character.
  KeySym levels[] = {symbol, symbol};
  XChangeKeyboardMapping(xDisplay(), code, 2, levels, 1);
  XSync(xDisplay(), False);
}

}  // namespace

void pointTo(Gtk::Widget& widget) {
  auto& window = dynamic_cast<Gtk::Widget&>(*widget.get_root());
  graphene_point_t centre;
  graphene_point_init(&centre, static_cast<float>(widget.get_width()) / 2,
                      static_cast<float>(widget.get_height()) / 2);
  graphene_point_t inWindow;
  if (!gtk_widget_compute_point(widget.gobj(), window.gobj(), &centre, &inWindow)) {
    throw std::runtime_error("the widget to point to is not in a window");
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
  XFlush(display);
}

void pressButton() {
  XTestFakeButtonEvent(xDisplay(), 1, True, CurrentTime);
  XFlush(xDisplay());
}

void releaseButton() {
  XTestFakeButtonEvent(xDisplay(), 1, False, CurrentTime);
  XFlush(xDisplay());
}

void turnWheel(int notches) {
  // X reports the wheel as buttons: 4 turns it up, 5 down, one click a notch.
  constexpr unsigned wheelUp = 4, wheelDown = 5;
  const unsigned button = notches < 0 ? wheelUp : wheelDown;
  for (int i = 0; i < std::abs(notches); ++i) {
    XTestFakeButtonEvent(xDisplay(), button, True, CurrentTime);
    XTestFakeButtonEvent(xDisplay(), button, False, CurrentTime);
  }
  XFlush(xDisplay());
}

void strokeKey(std::string_view keyName, bool control, bool shift) {
  const KeySym symbol = XStringToKeysym(std::string(keyName).c_str());
  if (symbol == NoSymbol) throw std::runtime_error("no keysym named " + std::string(keyName));
  strokeSymbol(symbol, control, shift);
}

void strokeCharacter(char character) {
  const auto c = static_cast<unsigned char>(character);
  if (c < 0x20 || c > 0x7e)
    throw std::runtime_error("only printable ASCII is typed here; strokeUnicode types others");
  // Latin-1 keysyms are the characters' own code points.
  strokeSymbol(static_cast<KeySym>(c), false, false);
}

void strokeUnicode(gunichar character) {
  // The spare key stays bound to the last character typed on it, which no layout uses.
  static const KeyCode spare = spareKey(xDisplay());
  bind(spare, character <= lastLatin1 ? character : unicodeKeysyms | character);
  // GTK reads the new key map from the server's notice before the key arrives.
  settle();
  key(spare, true);
  key(spare, false);
  XFlush(xDisplay());
}

void focus(Gtk::Window& window) {
  raiseAndFocus(xWindow(window));
  XFlush(xDisplay());
}

void resize(Gtk::Window& window, int width, int height) {
  XResizeWindow(xDisplay(), xWindow(window), static_cast<unsigned>(width),
                static_cast<unsigned>(height));
  XFlush(xDisplay());
}

void sync() {
  XSync(xDisplay(), False);
}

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

}  // namespace velmora::support
