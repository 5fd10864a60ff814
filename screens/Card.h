#pragma once

#include <gtkmm/box.h>

#include <vector>

namespace velmora {

// A titled panel. Each content view is a direct child of the card's stack, so rows sit 12 apart,
// as the subtitle sits from the first row. Title and subtitle are shown verbatim.
Gtk::Box& card(const Glib::ustring& title, const Glib::ustring& subtitle,
               const std::vector<Gtk::Widget*>& content);

// A card's stack with its title and subtitle alone, 12 apart: the top of a card whose rows a
// list lays out.
Gtk::Box& cardHeading(const Glib::ustring& title, const Glib::ustring& subtitle);

}  // namespace velmora
