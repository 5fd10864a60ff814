#include "screens/Card.h"

#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
Gtk::Box& cardHeading(const Glib::ustring& title, const Glib::ustring& subtitle) {
  return views::vstack(theme::card.spacing,
                       {&views::text(title, {"vm-title3", "vm-bold"}),
                        &views::text(subtitle, {"vm-caption", "vm-secondary"})});
}

Gtk::Box& card(const Glib::ustring& title, const Glib::ustring& subtitle,
               const std::vector<Gtk::Widget*>& content) {
  auto& stack = cardHeading(title, subtitle);
  for (Gtk::Widget* view : content) stack.append(*view);
  stack.add_css_class("vm-card");
  stack.set_hexpand(true);
  return stack;
}

}  // namespace velmora
