#pragma once

#include <glibmm/ustring.h>
#include <gtkmm/widget.h>

#include <string_view>

// How a product's version and status read wherever a screen shows them.
namespace velmora::views {

// The label of a version: "v" directly followed by the version.
Glib::ustring versionText(const Glib::ustring& version);

// Whether a status is the one shown green: exactly "Active".
bool isActive(std::string_view status);

// Colours a status text: green when it is exactly "Active", else gold. A widget already in the
// right colour is left as it is, so a row shown again restyles nothing.
void setStatusStyle(Gtk::Widget& widget, std::string_view status);

}  // namespace velmora::views
