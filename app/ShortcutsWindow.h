#pragma once

#include <gtk/gtk.h>

namespace velmora {

// The Keyboard Shortcuts window: every key of the command table, in its groups, each named for a
// screen reader. Each call builds a new window, hidden, and closing it destroys it.
GtkShortcutsWindow* buildShortcutsWindow();

}  // namespace velmora
