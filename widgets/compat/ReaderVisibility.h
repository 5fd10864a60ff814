#pragma once

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

namespace velmora::compat {

// Screen readers meet a widget, named `name`, only while it is `shown` to them. GTK 4.8 leaves a
// hidden widget out of the tree. GTK 4.14 and later (as measured on 4.18) keep it among its
// parent's children, and name a button after its own label over a name given to it; so there the
// label is let go, and a hidden widget is left nameless, which Orca 48 passes over as it reads a
// table cell through its children.
void showToReaders(Gtk::Widget& widget, bool shown, const Glib::ustring& name);
// Names a widget that is shown to screen readers or hidden from them.
void nameForReaders(Gtk::Widget& widget, bool shown, const Glib::ustring& name);

}  // namespace velmora::compat
