#pragma once

#include <gtkmm/widget.h>

#include <string_view>

namespace velmora::bench {

// Input sent through the X server's test extension, as a person's keyboard and pointer would
// send it. Nothing waits for the window to handle it.
void sendKey(std::string_view keyName);
// A button goes down over the widget's centre; sendRelease lets it up again, which is when a
// button acts.
void sendPress(Gtk::Widget& widget);
void sendRelease();

}  // namespace velmora::bench
