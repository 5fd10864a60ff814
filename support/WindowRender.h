#pragma once

#include <gtkmm/widget.h>

namespace velmora::support {

// Draws a widget, a window most often, with its own renderer, as it would appear on the screen,
// at `scale` device pixels per point. The caller owns the texture; nothing when the widget draws
// nothing.
GdkTexture* renderWidget(Gtk::Widget& widget, double scale = 1);

}  // namespace velmora::support
