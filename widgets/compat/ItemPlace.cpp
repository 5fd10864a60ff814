#include "widgets/compat/ItemPlace.h"

#include <glib/gi18n.h>

namespace velmora::compat {

Glib::ustring placeText(std::size_t position, std::size_t count) {
  // Translators: where an item is in a list, as a screen reader reads it: "3 of 20".
  return Glib::ustring::compose(_("%1 of %2"), position + 1, count);
}

}  // namespace velmora::compat
