/*
 * Builds titled panels from managed widgets. Both builders stack a title over a subtitle and
 * finish with the same card styling. They differ in what the named Block covers: the whole panel
 * in card(), but just the two texts in listCard(), where the list sits beside that Block as a
 * sibling.
 */
#include "screens/Card.h"

#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

Gtk::Label& titleText(const Glib::ustring& title) {
  return views::text(title, {"vm-title3", "vm-bold"});
}

Gtk::Label& subtitleText(const Glib::ustring& subtitle) {
  return views::text(subtitle, {"vm-caption", "vm-secondary"});
}

void makeCard(Gtk::Box& stack) {
  stack.add_css_class("vm-card");
  stack.set_hexpand(true);
}

}  // namespace

Block& card(const Glib::ustring& title, const Glib::ustring& subtitle,
            const std::vector<Gtk::Widget*>& content) {
  auto& stack = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::card.spacing);
  auto& heading = titleText(title);
  stack.append(heading);
  stack.append(subtitleText(subtitle));
  // Each pointer must be non-null, since it is dereferenced here; an empty vector leaves the two
  // texts alone in the card.
  for (Gtk::Widget* view : content) stack.append(*view);
  stack.nameAfter(heading);
  makeCard(stack);
  return stack;
}

Gtk::Box& listCard(const Glib::ustring& title, const Glib::ustring& subtitle, Gtk::Widget& list) {
  // The title and subtitle are the card's first stop, read before the rows.
  auto& heading = titleText(title);
  auto& head = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::card.spacing);
  head.append(heading);
  head.append(subtitleText(subtitle));
  head.nameAfter(heading);
  head.add_css_class("vm-text-stop");
  auto& stack = views::column(theme::card.spacing, {&head, &list});
  makeCard(stack);
  return stack;
}

}  // namespace velmora
