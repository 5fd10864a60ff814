#pragma once

#include <gtkmm/box.h>

#include <string>

namespace velmora {

// A centred placeholder for a section with nothing to show: a large gold symbol, a title and a
// detail that wraps at 560 wide. The texts are shown verbatim.
class EmptyState : public Gtk::Box {
 public:
  EmptyState(std::string icon, Glib::ustring title, Glib::ustring detail);

  const std::string icon;
  const Glib::ustring title;
  const Glib::ustring detail;
};

}  // namespace velmora
