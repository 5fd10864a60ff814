#include "screens/ProductTexts.h"

#include <glib/gi18n.h>

#include "widgets/Views.h"

namespace velmora::views {

Glib::ustring versionText(const Glib::ustring& version) {
  // Translators: a version label; %1 is the version as the product records it, such as 1.3.2.
  return Glib::ustring::compose(_("v%1"), version);
}

bool isActive(std::string_view status) {
  return status == "Active";
}

void setStatusStyle(Gtk::Widget& widget, std::string_view status) {
  const bool active = isActive(status);
  setStyle(widget, "vm-green", active);
  setStyle(widget, "vm-gold", !active);
}

}  // namespace velmora::views
