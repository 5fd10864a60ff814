#pragma once

#include <gtkmm/widget.h>

// Every workaround for one GTK or gtkmm release sits in this folder, each behind the GTK version
// it is for, with the newer GTK's own way on the other branch: moving the oldest release the app
// builds on deletes branches here and nowhere else.
namespace velmora::compat {

// The colour the widget's style gives its content (the CSS `color`). GTK 4.10 asks the widget;
// GTK 4.8 has only the style context, which 4.10 deprecates.
Gdk::RGBA colourOf(const Gtk::Widget& widget);

}  // namespace velmora::compat
