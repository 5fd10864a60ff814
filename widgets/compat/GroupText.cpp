/*
 * Keeps a widget's accessible texts in step with its title label and the rest given to show. Both
 * entry points store their part, and update sends the result only when it differs from shown_, the
 * text last sent. From GTK 4.14 title and rest are joined into one name; before that the title
 * names the widget through a relation and update handles the rest alone.
 */
#include "widgets/compat/GroupText.h"

namespace velmora::compat {

void GroupText::show(const Glib::ustring& rest) {
  rest_ = rest;
  update();
}

#if GTK_CHECK_VERSION(4, 14, 0)

void GroupText::nameAfter(Gtk::Label& title) {
  title_ = &title;
  // A name from a relation would win over the one given.
  gtk_accessible_reset_relation(GTK_ACCESSIBLE(widget_.gobj()),
                                GTK_ACCESSIBLE_RELATION_LABELLED_BY);
  // Drops the connection to an earlier title, whose changes would otherwise still trigger updates.
  titleChanged_.disconnect();
  titleChanged_ = title.property_label().signal_changed().connect([this] { update(); });
  update();
}

void GroupText::update() {
  Glib::ustring name = title_ ? title_->get_text() : Glib::ustring();
  // The comma goes in only between two texts: "Breaches" and "3 found" give "Breaches, 3 found",
  // while either alone stands as it is.
  if (!name.empty() && !rest_.empty()) name += ", ";
  name += rest_;
  // Raw strings compare byte by byte; ustring's own comparison follows the locale's collation,
  // which may call different texts equal.
  if (name.raw() == shown_.raw()) return;
  shown_ = name;
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget_.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 shown_.c_str(), -1);
}

#else

void GroupText::nameAfter(Gtk::Label& title) {
  title_ = &title;
  gtk_accessible_update_relation(GTK_ACCESSIBLE(widget_.gobj()),
                                 GTK_ACCESSIBLE_RELATION_LABELLED_BY, title.gobj(), nullptr, -1);
}

// Orca speaks every change of the focused widget's description, so only a real one is made.
void GroupText::update() {
  if (rest_.raw() == shown_.raw()) return;
  shown_ = rest_;
  if (shown_.empty()) {
    gtk_accessible_reset_property(GTK_ACCESSIBLE(widget_.gobj()),
                                  GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(GTK_ACCESSIBLE(widget_.gobj()),
                                   GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, shown_.c_str(), -1);
  }
}

#endif

}  // namespace velmora::compat
