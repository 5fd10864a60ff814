#pragma once

#include "app/Section.h"
#include "model/VelmoraStore.h"
#include "screens/Screen.h"

namespace velmora {

// Builds the screen of a section, reading the store and the search text as they are now. The
// screen's content is a managed widget: it belongs to whatever container it is put in.
Screen& buildScreen(Section section, VelmoraStore& store, const Glib::ustring& search);

}  // namespace velmora
