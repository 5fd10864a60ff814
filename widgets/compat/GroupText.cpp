#include "widgets/compat/GroupText.h"

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

// The name is set whole in show(): a name from a relation would win over it.
void GroupText::nameAfter(Gtk::Label& /*title*/) {}

void GroupText::show(const Glib::ustring& title, const Glib::ustring& rest) {
  Glib::ustring name = title;
  if (!name.empty() && !rest.empty()) name += ", ";
  name += rest;
  if (name.raw() == shown_.raw()) return;
  shown_ = name;
  gtk_accessible_update_property(GTK_ACCESSIBLE(group_.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 shown_.c_str(), -1);
}

#else

void GroupText::nameAfter(Gtk::Label& title) {
  gtk_accessible_update_relation(GTK_ACCESSIBLE(group_.gobj()), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                 title.gobj(), nullptr, -1);
}

// Orca speaks every change of the focused group's description, so only a real one is made.
void GroupText::show(const Glib::ustring& /*title*/, const Glib::ustring& rest) {
  if (rest.raw() == shown_.raw()) return;
  shown_ = rest;
  if (shown_.empty()) {
    gtk_accessible_reset_property(GTK_ACCESSIBLE(group_.gobj()),
                                  GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(GTK_ACCESSIBLE(group_.gobj()),
                                   GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, shown_.c_str(), -1);
  }
}

#endif

}  // namespace velmora::compat
