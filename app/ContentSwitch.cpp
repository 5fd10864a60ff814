/*
 * Makes a new screen on each call and keeps none, so asking twice for the same section gives two
 * separate screens. The store and the search text go only to the screens whose constructors take
 * them.
 */
#include "app/ContentSwitch.h"

#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "screens/ReleasesView.h"
#include "screens/RevenueView.h"
#include "screens/SecurityView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"

namespace velmora {

Screen& buildScreen(Section section, VelmoraStore& store, const Glib::ustring& search) {
  switch (section.value()) {
    case Section::command:
      return *Gtk::make_managed<CommandDashboard>(store);
    case Section::apps:
      return *Gtk::make_managed<ApplicationsView>(store, search);
    case Section::revenue:
      return *Gtk::make_managed<RevenueView>();
    case Section::security:
      return *Gtk::make_managed<SecurityView>(store);
    case Section::releases:
      return *Gtk::make_managed<ReleasesView>(store);
    case Section::systems:
      return *Gtk::make_managed<SystemsView>();
    case Section::settings:
      // Settings is built after the switch, so a value no case names still yields a screen.
      break;
  }
  return *Gtk::make_managed<SettingsView>();
}

}  // namespace velmora
