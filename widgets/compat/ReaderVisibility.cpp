#include "widgets/compat/ReaderVisibility.h"

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

void showToReaders(Gtk::Widget& widget, bool shown, const Glib::ustring& name) {
  gtk_accessible_update_state(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_STATE_HIDDEN, !shown,
                              -1);
  nameForReaders(widget, shown, name);
}

void nameForReaders(Gtk::Widget& widget, bool shown, const Glib::ustring& name) {
  GtkAccessible* accessible = GTK_ACCESSIBLE(widget.gobj());
  gtk_accessible_reset_relation(accessible, GTK_ACCESSIBLE_RELATION_LABELLED_BY);
  gtk_accessible_update_property(accessible, GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 shown ? name.c_str() : "", -1);
}

#else

void showToReaders(Gtk::Widget& widget, bool shown, const Glib::ustring& /*name*/) {
  gtk_accessible_update_state(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_STATE_HIDDEN, !shown,
                              -1);
}

void nameForReaders(Gtk::Widget& widget, bool /*shown*/, const Glib::ustring& name) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 name.c_str(), -1);
}

#endif

}  // namespace velmora::compat
