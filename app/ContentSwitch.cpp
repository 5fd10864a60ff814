#include "app/ContentSwitch.h"

#include <glib/gi18n.h>

#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "screens/EmptyState.h"
#include "screens/ReleasesView.h"
#include "screens/SecurityView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"

namespace velmora {

Screen buildScreen(Section section, VelmoraStore& store, const Glib::ustring& search) {
  switch (section.value()) {
    case Section::command:
      return {Gtk::make_managed<CommandDashboard>(store)};
    case Section::apps: {
      auto* view = Gtk::make_managed<ApplicationsView>(store, search);
      return {view, view, &view->grid()};
    }
    case Section::revenue:
      return {Gtk::make_managed<EmptyState>(
          "sterlingsign.circle.fill", "Revenue is unverified",
          "Connect or import a real ledger before Velmora reports income. No sample money is "
          "presented as live revenue.")};
    case Section::security: {
      auto* view = Gtk::make_managed<SecurityView>(store);
      return {view, nullptr, &view->list()};
    }
    case Section::releases: {
      auto* view = Gtk::make_managed<ReleasesView>(store);
      return {view, nullptr, &view->list()};
    }
    case Section::systems:
      return {Gtk::make_managed<SystemsView>()};
    case Section::settings:
      return {Gtk::make_managed<SettingsView>()};
  }
  return {};
}

}  // namespace velmora
