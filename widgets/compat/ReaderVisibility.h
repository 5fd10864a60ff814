#pragma once

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

namespace velmora::compat {

// A control inside a table cell that screen readers meet, named `name`, only while it is `shown`
// to them, such as a row's button that has the keyboard; `cellName` is the cell's own name. Orca
// reads a focused table cell through its children's names where it has children. GTK 4.8 leaves
// a hidden widget out of the tree. GTK 4.14 and later (as measured on 4.18) keep it among the
// cell's children, and name a button after its own label over an empty name; so there the hidden
// control bears the cell's name, which Orca 48 then reads for the cell.
void showToReaders(Gtk::Widget& control, bool shown, const Glib::ustring& name,
                   const Glib::ustring& cellName);
// Names such a control, as its name or its cell's changes.
void nameForReaders(Gtk::Widget& control, bool shown, const Glib::ustring& name,
                    const Glib::ustring& cellName);

}  // namespace velmora::compat
