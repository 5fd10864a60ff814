#include "theme/DarkVariant.h"

#include <gtk/gtk.h>

namespace velmora::theme {

void preferDarkFromTheStart() {
  // A display's settings start from each property's default and then read the settings files;
  // the theme is loaded as they are made. The default is the one value read before that load.
  auto* settingsClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_SETTINGS));
  GParamSpec* preferDark =
      g_object_class_find_property(settingsClass, "gtk-application-prefer-dark-theme");
  if (preferDark != nullptr && G_IS_PARAM_SPEC_BOOLEAN(preferDark)) {
    G_PARAM_SPEC_BOOLEAN(preferDark)->default_value = TRUE;
  }
  g_type_class_unref(settingsClass);
}

}  // namespace velmora::theme
