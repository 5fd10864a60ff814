#pragma once

#include <gtk/gtk.h>

namespace velmora {

// The Keyboard Shortcuts window: every key of the command table, in its groups. GTK 4.8 builds
// such a window only from a UI description, so one is written from the table. Each call builds a
// new window, hidden, and closing it destroys it.
GtkShortcutsWindow* buildShortcutsWindow();

}  // namespace velmora
