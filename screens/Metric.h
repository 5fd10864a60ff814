#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>

namespace velmora {

// A tile with a gold symbol, a large value, a title and a detail line, all shown verbatim. Tiles
// side by side share their row's width. `valueLabel`, if given, is set to the value's label, for
// a tile whose value changes.
Gtk::Box& metric(std::string_view icon, const Glib::ustring& value, const Glib::ustring& title,
                 const Glib::ustring& detail, Gtk::Label** valueLabel = nullptr);

// A row of metric tiles, 14 apart, each as wide as the others but where large text makes one need
// more.
Gtk::Widget& metricRow(std::initializer_list<Gtk::Widget*> tiles);

}  // namespace velmora
