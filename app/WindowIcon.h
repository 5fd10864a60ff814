#pragma once

#include <gtkmm/window.h>

namespace velmora {

// Gives `window` the icon `name` once it has painted its first frame, and makes it every later
// window's default. Looking an icon up searches the icon theme and loads its pictures, which the
// first frame need not wait for: the desktop shows the icon a frame later.
void setIconAfterFirstFrame(Gtk::Window& window, const Glib::ustring& name);

}  // namespace velmora
