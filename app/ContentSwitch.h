#pragma once

#include <gtkmm/widget.h>

#include "app/Section.h"
#include "model/VelmoraStore.h"

namespace velmora {

class ApplicationsView;

// The screen the content area shows for a section, freshly built. `applications` points into
// `widget` when the section is Applications, the one screen the search text reaches.
struct Screen {
  Gtk::Widget* widget = nullptr;
  ApplicationsView* applications = nullptr;
};

Screen buildScreen(Section section, VelmoraStore& store, const Glib::ustring& search);

}  // namespace velmora
