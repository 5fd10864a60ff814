#pragma once

#include <gtkmm/widget.h>

#include "app/Section.h"
#include "model/VelmoraStore.h"

namespace velmora {

class ApplicationsView;

// The screen the content area shows for a section, freshly built. `applications` points into
// `widget` when the section is Applications, the one screen the search text reaches; `list` is the
// screen's list, if it has one, for the title to name.
struct Screen {
  Gtk::Widget* widget = nullptr;
  ApplicationsView* applications = nullptr;
  Gtk::Widget* list = nullptr;
};

Screen buildScreen(Section section, VelmoraStore& store, const Glib::ustring& search);

}  // namespace velmora
