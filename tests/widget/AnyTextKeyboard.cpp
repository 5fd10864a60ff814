#include "tests/widget/AnyTextKeyboard.h"

#include <glibmm/ustring.h>

// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Keysyms above this carry a Unicode code point in their low bits.
constexpr KeySym unicodeKeysyms = 0x1000000;
// Latin-1 characters are their own keysyms.
constexpr gunichar lastLatin1 = 0xff;

Display* xDisplay() {
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display)) throw std::runtime_error("typing needs an X display");
  return gdk_x11_display_get_xdisplay(display);
}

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

void bind(Display* display, KeyCode code, KeySym symbol) {
  // The same symbol with and without Shift, so no modifier state changes the character.
  KeySym levels[] = {symbol, symbol};
  XChangeKeyboardMapping(display, code, 2, levels, 1);
  XSync(display, False);
  // GTK reads the new key map from the server's notice before the key arrives.
  settle();
}

}  // namespace

void typeAnyText(Person& person, std::string_view text) {
  Display* display = xDisplay();
  const KeyCode key = spareKey(display);
  const Glib::ustring characters{std::string(text)};
  for (auto at = characters.begin(); at != characters.end(); ++at) {
    const gunichar character = *at;
    if (character >= ' ' && character <= '~') {
      person.type(std::string_view(at.base(), std::next(at).base()));
      continue;
    }
    const KeySym symbol = character <= lastLatin1 ? character : unicodeKeysyms | character;
    bind(display, key, symbol);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XSync(display, False);
    settle();
  }
  bind(display, key, NoSymbol);
}

}  // namespace velmora::testing
