#pragma once

#include <gtkmm/entry.h>

namespace velmora {

// Makes the entry keep on one line whatever is put into it, typed, pasted or dropped (see
// oneLine), and at most `characters` long. GTK cuts a longer paste to fit, as with any entry
// given a maximum length.
void keepOnOneLine(Gtk::Entry& entry, int characters);

}  // namespace velmora
