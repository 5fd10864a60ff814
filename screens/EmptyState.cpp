/*
 * Builds a placeholder that takes up the free space and centres a symbol, a title and a detail in
 * it. Everything happens in the constructor and the texts are const, so another message needs a
 * new object.
 */
#include "screens/EmptyState.h"

#include "theme/Theme.h"
#include "widgets/Block.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

Gtk::Widget& detailText(const Glib::ustring& detail) {
  auto& label = views::text(detail, {"vm-secondary"});
  // Justification centres wrapped lines against each other, while xalign places the text within
  // the label and halign the label within its frame.
  label.set_justify(Gtk::Justification::CENTER);
  label.set_xalign(0.5f);
  label.set_halign(Gtk::Align::CENTER);
  auto& frame = WidthFrame::maximum(label, theme::emptyState.detailMaximumWidth);
  frame.set_halign(Gtk::Align::CENTER);
  return frame;
}

}  // namespace

EmptyState::EmptyState(std::string icon, Glib::ustring title, Glib::ustring detail)
    : Gtk::Box(Gtk::Orientation::VERTICAL),
      icon(std::move(icon)),
      title(std::move(title)),
      detail(std::move(detail)) {
  add_css_class("vm-empty-state");
  set_hexpand(true);
  set_vexpand(true);

  // The keyboard reaches the placeholder's texts in one stop, its ring around them alone.
  auto& stack = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::emptyState.spacing);
  // `this->` matters: the parameters of the same names were moved from in the initialiser list, so
  // only the members are sure to hold the texts.
  auto& titleText = views::text(this->title, {"vm-title", "vm-bold"});
  stack.append(views::symbol(this->icon, {"vm-gold"}, theme::emptyState.symbolSize));
  stack.append(titleText);
  stack.append(detailText(this->detail));
  stack.nameAfter(titleText);
  stack.add_css_class("vm-empty-state-texts");
  stack.set_halign(Gtk::Align::CENTER);
  stack.set_valign(Gtk::Align::CENTER);
  stack.set_vexpand(true);
  // Has to follow the last append, as it reaches only the children already in the stack.
  for (Gtk::Widget* child = stack.get_first_child(); child; child = child->get_next_sibling()) {
    child->set_halign(Gtk::Align::CENTER);
  }
  append(stack);
}

}  // namespace velmora
