#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace velmora::compat {

// A Keyboard Shortcuts window of one section, its groups in order, each with its keys.
struct ShortcutsGroupContent {
  struct Key {
    std::string title;
    // As GtkShortcutsShortcut takes them: accelerators separated by spaces.
    std::string accelerators;
  };
  std::string title;
  std::vector<Key> keys;
};

// The window built, hidden, and its parts in the order given, for the caller to name.
struct BuiltShortcutsWindow {
  GtkShortcutsWindow* window = nullptr;
  std::vector<GtkWidget*> groups;
  // Every group's keys, one after another.
  std::vector<GtkWidget*> keys;
};

// GTK 4.8 builds a shortcuts window only from a UI description; GTK 4.14 adds its parts one by
// one. GTK 4.18 deprecates the window, and names no replacement within GTK.
BuiltShortcutsWindow buildShortcutsWindow(const std::string& sectionName, int maxHeight,
                                          const std::vector<ShortcutsGroupContent>& groups);

}  // namespace velmora::compat
