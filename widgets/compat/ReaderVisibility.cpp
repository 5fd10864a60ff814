/*
 * Sets a control's hidden state and its accessible name for screen readers, leaving its visibility
 * on screen alone. From GTK 4.14 the name depends on the state, so showToReaders sets both; before
 * that it sets the state only, and the name comes from nameForReaders.
 */
#include "widgets/compat/ReaderVisibility.h"

namespace velmora::compat {
namespace {

void setHidden(Gtk::Widget& control, bool hidden) {
  gtk_accessible_update_state(GTK_ACCESSIBLE(control.gobj()), GTK_ACCESSIBLE_STATE_HIDDEN, hidden,
                              -1);
}

}  // namespace

#if GTK_CHECK_VERSION(4, 14, 0)

void showToReaders(Gtk::Widget& control, bool shown, const Glib::ustring& name,
                   const Glib::ustring& cellName) {
  setHidden(control, !shown);
  // The name is chosen by the same flag as the state, so the two change together.
  nameForReaders(control, shown, name, cellName);
}

void nameForReaders(Gtk::Widget& control, bool shown, const Glib::ustring& name,
                    const Glib::ustring& cellName) {
  GtkAccessible* accessible = GTK_ACCESSIBLE(control.gobj());
  // A button's own label would name it over the name given.
  gtk_accessible_reset_relation(accessible, GTK_ACCESSIBLE_RELATION_LABELLED_BY);
  // A button "Remove" in a cell "Mail" is named "Remove" while shown and "Mail" while hidden.
  gtk_accessible_update_property(accessible, GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 (shown ? name : cellName).c_str(), -1);
}

#else

void showToReaders(Gtk::Widget& control, bool shown, const Glib::ustring& /*name*/,
                   const Glib::ustring& /*cellName*/) {
  // The name arguments go unused here, so a caller must also call nameForReaders for the control
  // to get its name.
  setHidden(control, !shown);
}

void nameForReaders(Gtk::Widget& control, bool /*shown*/, const Glib::ustring& name,
                    const Glib::ustring& /*cellName*/) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(control.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 name.c_str(), -1);
}

#endif

}  // namespace velmora::compat
