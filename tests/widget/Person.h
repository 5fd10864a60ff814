#pragma once

#include <gtkmm/editable.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <string_view>
#include <utility>

#include "support/Settle.h"
#include "support/XInput.h"

namespace velmora::testing {

// Acts on a real window as a person does, through the X server's test extension: the pointer
// moves and clicks, keys go down and up. Like a window manager with click-to-focus, a click first
// gives its window the keyboard. Each action returns once the window has handled it and painted.
class Person {
 public:
  void click(Gtk::Widget& widget);
  // Moves the pointer over the widget's centre and leaves it there.
  void pointAt(Gtk::Widget& widget);
  // Points at the widget and turns the mouse wheel: positive notches scroll down.
  void scroll(Gtk::Widget& widget, int notches);
  // Brings a window forward and gives it the keyboard, as a window manager does.
  void focus(Gtk::Window& window);
  // Types UTF-8 text key by key: ASCII on its own keys, any other character on a spare key
  // bound to it for its stroke.
  void type(std::string_view text);
  // Puts any text into a field at its cursor, as pasting from the clipboard does.
  void paste(Gtk::Editable& field, std::string_view text);
  // Copies the text to the display's clipboard and presses Ctrl+V, which pastes it wherever the
  // keyboard is; then empties the clipboard, as if the copying application had quit.
  void pasteWithKeys(std::string_view text);
  // Presses a key by its X keysym name ("Return", "Tab", "BackSpace", "n"), with Ctrl or Shift.
  void press(std::string_view keyName, bool control = false, bool shift = false);
  // Asks the X server for a new window size, as a window manager does on a drag.
  void resize(Gtk::Window& window, int width, int height);
};

using support::deviceSize;
using support::minimumSizeHint;
using support::settle;

}  // namespace velmora::testing
