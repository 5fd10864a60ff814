#include "screens/ReleasesView.h"

#include <gtkmm/noselection.h>
#include <gtkmm/signallistitemfactory.h>

#include "screens/ReleaseRow.h"

namespace velmora {
namespace {

Glib::RefPtr<Gtk::ListItemFactory> rowFactory() {
  auto factory = Gtk::SignalListItemFactory::create();
  factory->signal_setup().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    item->set_child(*Gtk::make_managed<ReleaseRow>());
    item->set_activatable(false);
  });
  factory->signal_bind().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    const auto product = std::dynamic_pointer_cast<ProductItem>(item->get_item());
    static_cast<ReleaseRow*>(item->get_child())->show(product->app());
  });
  return factory;
}

}  // namespace

ReleasesView::ReleasesView(VelmoraStore& store)
    : store_(store), products_(ProductList::create()), observer_(store, [this] { rebuild(); }) {
  set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
  set_hexpand(true);
  set_vexpand(true);
  add_css_class("vm-screen-scroll");

  list_ = Gtk::make_managed<Gtk::ListView>(Gtk::NoSelection::create(products_), rowFactory());
  list_->add_css_class("vm-release-list");
  set_child(*list_);
  rebuild();
}

void ReleasesView::rebuild() {
  products_->setCatalogue(store_.apps.shared());
}

}  // namespace velmora
