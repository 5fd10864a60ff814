#pragma once

#include <glibmm/ustring.h>
#include <gtkmm/widget.h>

namespace velmora {

// What the content area shows for a section. A window builds each screen once and keeps it,
// hidden while another section is shown; it tells the screen to read the store again only when
// the store has changed and the screen is, or is about to be, in view.
class Screen {
 public:
  virtual ~Screen() = default;

  // The widget the content area holds.
  virtual Gtk::Widget& content() = 0;
  // The search text; only a screen that filters by it does anything with it.
  virtual void setSearch(const Glib::ustring& /*search*/) {}
  // The screen's list, if it has one, for the title above it to name.
  virtual Gtk::Widget* list() { return nullptr; }
  // Reads the store again after a change; a screen that shows nothing of it ignores it.
  virtual void reload() {}
};

}  // namespace velmora
