/*
 * Shows one card of fixed text. Its body is a single message with line breaks in it, so the lines
 * are translated together, and nothing here reads or changes a setting.
 */
#include "screens/SettingsView.h"

#include <glib/gi18n.h>

#include "screens/Card.h"
#include "widgets/Views.h"

namespace velmora {

SettingsView::SettingsView() {
  setContent(card("Data & Privacy", "Local-first defaults",
                  {&views::text(_("External analytics: Off\n"
                                  "Third-party application SDKs: None\n"
                                  "Cloud sync: Off\n"
                                  "Browser shell/WebView: None\n"
                                  "Real telemetry: connect trusted sources only"),
                                {"vm-secondary"})}));
}

}  // namespace velmora
