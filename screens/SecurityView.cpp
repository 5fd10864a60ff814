#include "screens/SecurityView.h"

#include <gtkmm/noselection.h>
#include <gtkmm/signallistitemfactory.h>

#include "screens/SecurityLineRow.h"

namespace velmora {
namespace {

Glib::RefPtr<Gtk::ListItemFactory> lineFactory() {
  auto factory = Gtk::SignalListItemFactory::create();
  factory->signal_setup().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    item->set_child(*Gtk::make_managed<SecurityLineRow>());
    item->set_activatable(false);
  });
  factory->signal_bind().connect([](const Glib::RefPtr<Gtk::ListItem>& item) {
    const auto line = std::dynamic_pointer_cast<SecurityLine>(item->get_item());
    static_cast<SecurityLineRow*>(item->get_child())->show(*line);
  });
  return factory;
}

}  // namespace

SecurityView::SecurityView(VelmoraStore& store)
    : store_(store),
      lines_(SecurityFeedList::create()),
      observer_(store, [this] { rebuild(); }) {
  set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
  set_hexpand(true);
  set_vexpand(true);
  add_css_class("vm-screen-scroll");

  list_ = Gtk::make_managed<Gtk::ListView>(Gtk::NoSelection::create(lines_), lineFactory());
  list_->add_css_class("vm-security-list");
  set_child(*list_);
  rebuild();
}

void SecurityView::rebuild() {
  lines_->setFeed(store_.securityEvents.shared());
}

}  // namespace velmora
