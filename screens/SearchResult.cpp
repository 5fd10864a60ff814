#include "screens/SearchResult.h"

#include <glib/gi18n.h>

namespace velmora {

Glib::ustring searchResult(std::size_t count, bool searching) {
  const auto plural = static_cast<unsigned long>(count);
  if (!searching) {
    if (count == 0) return _("No applications");
    // Translators: said by a screen reader once the search field is emptied; %1 is the number of
    // applications the grid shows again.
    return Glib::ustring::compose(ngettext("%1 application shown", "%1 applications shown", plural),
                                  count);
  }
  if (count == 0) return _("No applications match");
  // Translators: said by a screen reader once typing in the search field pauses; %1 is the
  // number of applications that match the search text.
  return Glib::ustring::compose(ngettext("%1 application matches", "%1 applications match", plural),
                                count);
}

}  // namespace velmora
