#include "widgets/compat/WidgetColour.h"

#include <gtk/gtk.h>
#include <gtkmm/stylecontext.h>

namespace velmora::compat {

Gdk::RGBA colourOf(const Gtk::Widget& widget) {
#if GTK_CHECK_VERSION(4, 10, 0)
  GdkRGBA colour;
  // GTK's reader takes a widget it does not change.
  gtk_widget_get_color(const_cast<GtkWidget*>(widget.gobj()), &colour);
  return Gdk::RGBA(&colour, true);
#else
  return widget.get_style_context()->get_color();
#endif
}

}  // namespace velmora::compat
