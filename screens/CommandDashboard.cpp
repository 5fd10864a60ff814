#include "screens/CommandDashboard.h"

#include <glib/gi18n.h>

#include <algorithm>

#include "screens/Card.h"
#include "screens/Metric.h"
#include "screens/Theme.h"
#include "screens/Views.h"
#include "screens/WidthFrame.h"

namespace velmora {
namespace {

constexpr std::size_t priorityCount = 10;

Gtk::Widget& productRow(const ProductApp& app) {
  return views::hstack(theme::defaultSpacing,
                       {
                           &WidthFrame::fixed(views::text(app.name, {"vm-semibold"}),
                                              theme::command.nameColumnWidth),
                           &views::text(app.category, {"vm-secondary"}),
                           &views::spacer(),
                           &views::text(views::versionText(app.version), {"vm-gold"}),
                           &views::text(app.status, {views::statusStyle(app.status)}),
                       });
}

}  // namespace

CommandDashboard::CommandDashboard(VelmoraStore& store)
    : store_(store), observer_(store, [this] { rebuild(); }) {
  rebuild();
}

void CommandDashboard::rebuild() {
  setContent(views::vstack(theme::command.spacing, {&metricRow(), &priorityCard()}));
}

Gtk::Widget& CommandDashboard::metricRow() {
  return velmora::metricRow({
      &metric("square.stack.3d.up.fill", std::to_string(store_.apps.get().size()),
              "Tracked Products", "apps & systems"),
      &metric("sterlingsign.circle.fill", "\u2014", "Verified Revenue", "connect a trusted ledger"),
      &metric("shield.lefthalf.filled", "Local", "Security", "no verified incident feed"),
      &metric("desktopcomputer", "5", "Platforms", "native targets"),
  });
}

Gtk::Widget& CommandDashboard::priorityCard() {
  const auto& apps = store_.apps.get();
  std::vector<Gtk::Widget*> rows;
  for (std::size_t i = 0; i < std::min(priorityCount, apps.size()); ++i) {
    rows.push_back(&productRow(apps[i]));
  }
  return card("Priority Applications", "Your product ecosystem", rows);
}

}  // namespace velmora
