#pragma once

#include <gtkmm/signallistitemfactory.h>

#include <memory>

namespace velmora {

// The factory of a list or grid whose cells each hold one recycled `Row`: `show(row, item)` puts
// the cell's current `Item` on it. Cells are not activatable; nothing happens on a click.
template <class Row, class Item, class Show>
Glib::RefPtr<Gtk::ListItemFactory> rowFactory(Show show) {
  auto factory = Gtk::SignalListItemFactory::create();
  factory->signal_setup().connect([](const Glib::RefPtr<Gtk::ListItem>& cell) {
    cell->set_child(*Gtk::make_managed<Row>());
    cell->set_activatable(false);
  });
  factory->signal_bind().connect([show](const Glib::RefPtr<Gtk::ListItem>& cell) {
    const auto item = std::dynamic_pointer_cast<Item>(cell->get_item());
    show(*static_cast<Row*>(cell->get_child()), *item);
  });
  return factory;
}

}  // namespace velmora
