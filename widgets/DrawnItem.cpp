/*
 * Keeps an item's accessible name and description in step with what it shows. Names and details
 * come in through describe and the position through place; both lead to updateDescription, which
 * joins them into one string and gives it to GTK only when it differs from the last. When place is
 * told that describe follows, it just stores the position, so both changes go out as one.
 */
#include "widgets/DrawnItem.h"

#include "widgets/compat/EarlyAccessible.h"
#include "widgets/compat/ItemPlace.h"

namespace velmora {
namespace {

constexpr GtkAccessibleRole roleOf(DrawnItem::Role role) {
  return role == DrawnItem::Role::gridCell ? GTK_ACCESSIBLE_ROLE_GRID_CELL
                                           : GTK_ACCESSIBLE_ROLE_LIST_ITEM;
}

}  // namespace

DrawnItem::DrawnItem(Role role) : AccessibleRole(roleOf(role)) {}

std::vector<Glib::ustring> DrawnItem::texts() const {
  std::vector<Glib::ustring> texts;
  for (const PlacedText& placed : placedTexts()) texts.push_back(placed.text->text());
  return texts;
}

void DrawnItem::drawTexts(Gtk::Snapshot& snapshot) const {
  for (const PlacedText& placed : placedTexts()) placed.draw(*this, snapshot);
}

void DrawnItem::root_vfunc() {
  Gtk::Widget::root_vfunc();
  // The item, or a child that takes the keyboard in its place.
  meeting_.joined(*this, [this] {
    compat::meetScreenReaders(*this);
    for (Gtk::Widget* child = get_first_child(); child; child = child->get_next_sibling()) {
      compat::meetScreenReaders(*child);
    }
  });
}

void DrawnItem::unroot_vfunc() {
  meeting_.left();
  Gtk::Widget::unroot_vfunc();
}

void DrawnItem::place(std::size_t position, std::size_t count, bool itemFollows) {
  // The check of placed_ lets a first call with position 0 and count 0 through, though the fields
  // already hold those values.
  if (placed_ && position == position_ && count == count_) return;
  position_ = position;
  count_ = count;
  placed_ = true;
  if (!itemFollows) updateDescription(false);
}

void DrawnItem::describe(const Glib::ustring& name, std::vector<Glib::ustring> details) {
  // Compared by bytes, since ustring's own comparison follows the locale's collation.
  const bool renamed = name.raw() != name_.raw();
  if (renamed) {
    name_ = name;
    gtk_accessible_update_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   name_.c_str(), -1);
  }
  details_ = std::move(details);
  updateDescription(renamed);
  // Emitted last, so a handler finds the new name and description in place.
  if (renamed) renamed_.emit();
}

void DrawnItem::updateDescription(bool renamed) {
  Glib::ustring description;
  for (const Glib::ustring& detail : details_) {
    // An empty detail adds no separator: "Jazz", "" and "1999" give "Jazz, 1999".
    if (detail.empty()) continue;
    if (!description.empty()) description += ", ";
    description += detail;
  }
  if (placed_) {
    if (!description.empty()) description += ", ";
    description += compat::placeText(position_, count_);
  }
  // Screen readers hear a change of the focused item's description: only a real one is made.
  if (description.raw() == description_.raw()) {
    // A new name must still reach the derived class when the description stays the same.
    if (renamed) described(name_, description_);
    return;
  }
  description_ = description;
  gtk_accessible_update_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                 description_.c_str(), -1);
  described(name_, description_);
}

}  // namespace velmora
