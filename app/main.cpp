#include <glib/gi18n.h>

#include "app/VelmoraApp.h"

int main() {
  // Translations are looked up where the app is installed; with no catalogue there, every text
  // shows as written.
  bindtextdomain(GETTEXT_PACKAGE, VELMORA_LOCALEDIR);
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
  textdomain(GETTEXT_PACKAGE);
  // The app takes no command-line options of its own.
  return velmora::VelmoraApp::create()->run();
}
