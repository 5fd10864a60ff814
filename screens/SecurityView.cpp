#include "screens/SecurityView.h"

#include "screens/Card.h"
#include "screens/Metric.h"
#include "screens/Views.h"

namespace velmora {
namespace {

Gtk::Widget& stanceRow() {
  return metricRow({
      &metric("checkmark.shield.fill", "0", "Verified Breaches", "no verified breach data"),
      &metric("network.slash", "Local", "Feed", "external telemetry not connected"),
      &metric("doc.text.magnifyingglass", "Evidence First", "Policy", "events \u2260 compromise"),
  });
}

Gtk::Widget& eventRow(const SecurityEvent& event) {
  auto& severity =
      views::text(views::ustring(event.severity.rawValue()), {"vm-caption", "vm-bold"});
  severity.set_wrap(false);
  auto& row = views::hstack(views::defaultSpacing, {
                                                       &views::symbol("shield.fill", {"vm-gold"}),
                                                       &views::text(event.summary),
                                                       &views::spacer(),
                                                       &severity,
                                                   });
  row.add_css_class("vm-event-row");
  return row;
}

}  // namespace

SecurityView::SecurityView(VelmoraStore& store)
    : store_(store), observer_(store, [this] { rebuild(); }) {
  rebuild();
}

void SecurityView::rebuild() {
  setContent(views::vstack(16, {&stanceRow(), &eventsCard()}));
}

Gtk::Widget& SecurityView::eventsCard() {
  std::vector<Gtk::Widget*> rows;
  for (const SecurityEvent& event : store_.securityEvents.get()) rows.push_back(&eventRow(event));
  return card("Security events", "Only observed evidence should be escalated", rows);
}

}  // namespace velmora
