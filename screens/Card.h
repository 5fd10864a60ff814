#pragma once

#include <gtkmm/box.h>

#include <vector>

namespace velmora {

// A titled panel. Each content view is a direct child of the card's stack, so rows sit 12 apart,
// as the subtitle sits from the first row. Title and subtitle are shown verbatim.
Gtk::Box& card(const Glib::ustring& title, const Glib::ustring& subtitle,
               const std::vector<Gtk::Widget*>& content);

}  // namespace velmora
