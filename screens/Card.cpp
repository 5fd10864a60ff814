#include "screens/Card.h"

#include "screens/Views.h"

namespace velmora {

Gtk::Box& card(const Glib::ustring& title, const Glib::ustring& subtitle,
               const std::vector<Gtk::Widget*>& content) {
  auto& stack = views::vstack(12, {&views::text(title, {"vm-title3", "vm-bold"}),
                                   &views::text(subtitle, {"vm-caption", "vm-secondary"})});
  for (Gtk::Widget* view : content) stack.append(*view);
  stack.add_css_class("vm-card");
  stack.set_hexpand(true);
  return stack;
}

}  // namespace velmora
