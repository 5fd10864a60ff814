#include <glib/gi18n.h>

#include "app/CommandLine.h"
#include "app/VelmoraApp.h"

int main(int argc, char** argv) {
  // Translations are looked up where the app is installed; with no catalogue there, every text
  // shows as written.
  bindtextdomain(GETTEXT_PACKAGE, VELMORA_LOCALEDIR);
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
  textdomain(GETTEXT_PACKAGE);
  if (const auto status = velmora::answerCommandLine(argc, argv)) return *status;
  return velmora::VelmoraApp::create()->run(argc, argv);
}
