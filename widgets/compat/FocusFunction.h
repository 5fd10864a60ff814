#pragma once

#include <gtk/gtk.h>

namespace velmora::compat {

// How a widget class moves the keyboard focus into, through and out of itself: GTK's focus
// virtual function. No gtkmm 4 release wraps it (4.8 and 4.18 alike document a focus_vfunc they
// do not have), and a stable series adds no virtual function, so this stays while the app is on
// gtkmm 4.
using FocusFunction = gboolean (*)(GtkWidget* widget, GtkDirectionType direction);

inline void setFocusFunction(GtkWidgetClass* widgetClass, FocusFunction focus) {
  widgetClass->focus = focus;
}

}  // namespace velmora::compat
