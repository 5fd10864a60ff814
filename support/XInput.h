#pragma once

#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <optional>
#include <string_view>
#include <utility>

namespace velmora::support {

// Input sent through the X server's test extension, as a person's keyboard and pointer would
// send it. Nothing here waits for a window to handle it, but for strokeUnicode: sync() waits for
// the X server, and settle() (Settle.h) for GTK.

// Brings the widget's window forward, gives it the keyboard as a window manager with
// click-to-focus does, and moves the pointer over the widget's centre.
void pointTo(Gtk::Widget& widget);
// The first button goes down, or up again, which is when a button acts.
void pressButton();
void releaseButton();
// Turns the mouse wheel by `notches`: positive scrolls down, negative up.
void turnWheel(int notches);

// Presses a key by its X keysym name ("Return", "Tab", "BackSpace", "n"), with Ctrl or Shift;
// Shift is added for a symbol on the key's shifted level.
void strokeKey(std::string_view keyName, bool control = false, bool shift = false);
// Types one printable ASCII character.
void strokeCharacter(char character);
// Types any other character (İ, ı, ß, ẞ) on a spare key bound to it for its one stroke, the way
// xdotool types, so a field gets a key press rather than a paste. It waits for GTK to read the
// new binding before the key goes; the caller still settles before reading what it typed.
void strokeUnicode(gunichar character);

// Brings a window forward and gives it the keyboard, as a window manager does.
void focus(Gtk::Window& window);
// Asks the X server for a new window size, as a window manager does on a drag.
void resize(Gtk::Window& window, int width, int height);

// Waits until the X server has handled everything sent to it.
void sync();

// The smallest size the window asks the window manager to allow, if it asks.
std::optional<std::pair<int, int>> minimumSizeHint(Gtk::Window& window);
// The window's size on the X server, in device pixels.
std::pair<int, int> deviceSize(Gtk::Window& window);

}  // namespace velmora::support
