#pragma once

#include <gtkmm/entry.h>

namespace velmora {

// Makes the entry keep on one line whatever is put into it, typed, pasted or dropped (see
// oneLine), and at most `characters` long: a longer paste is cut to fit, as in any entry given
// a maximum length, before it goes in.
void keepOnOneLine(Gtk::Entry& entry, int characters);

}  // namespace velmora
