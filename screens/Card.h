#pragma once

#include <gtkmm/box.h>

#include <vector>

#include "widgets/Block.h"

namespace velmora {

// A titled panel. Each content view is a direct child of the card's stack, so rows sit 12 apart,
// as the subtitle sits from the first row. Title and subtitle are shown verbatim. The keyboard
// reaches the card in one stop, and a screen reader reads its title and then its other texts; a
// card given rows later says so again (`describeByTexts`).
Block& card(const Glib::ustring& title, const Glib::ustring& subtitle,
            const std::vector<Gtk::Widget*>& content);

// The same panel around a list whose rows the keyboard visits one by one: the card's title and
// subtitle are one stop, then the rows are.
Gtk::Box& listCard(const Glib::ustring& title, const Glib::ustring& subtitle, Gtk::Widget& list);

}  // namespace velmora
