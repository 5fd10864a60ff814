#pragma once

#include <gtk/gtk.h>

namespace velmora::compat {

// Ties every text inside `owner` to it, for screen readers. Orca 48 reads, with a dialog or a
// group, each text of three words or more inside it that is tied to nothing, so with GTK 4.18 it
// read the whole Keyboard Shortcuts window as the window opened, and each group's keys as the
// keyboard entered it. Orca 43 reads none of them, so on GTK 4.8 nothing is tied.
void tieTextsTo(GtkWidget* owner);

}  // namespace velmora::compat
