#pragma once

#include <gtkmm/editable.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <optional>
#include <string_view>
#include <utility>

namespace velmora::testing {

// Acts on a real window as a person does, through the X server's test extension: the pointer
// moves and clicks, keys go down and up. Like a window manager with click-to-focus, a click first
// gives its window the keyboard.
class Person {
 public:
  void click(Gtk::Widget& widget);
  // Brings a window forward and gives it the keyboard, as a window manager does.
  void focus(Gtk::Window& window);
  // Types printable ASCII through the keyboard.
  void type(std::string_view text);
  // Puts any text into a field at its cursor, as pasting from the clipboard does.
  void paste(Gtk::Editable& field, std::string_view text);
  // Presses a key by its X keysym name ("Return", "Tab", "BackSpace", "n"), with Ctrl or Shift.
  void press(std::string_view keyName, bool control = false, bool shift = false);
  // Asks the X server for a new window size, as a window manager does on a drag.
  void resize(Gtk::Window& window, int width, int height);
};

// The smallest size the window asks the window manager to allow, if it asks.
std::optional<std::pair<int, int>> minimumSizeHint(Gtk::Window& window);

// The window's size on the X server, in device pixels.
std::pair<int, int> deviceSize(Gtk::Window& window);

// Lets GTK handle everything pending and paint the next frames of every window.
void settle();

}  // namespace velmora::testing
