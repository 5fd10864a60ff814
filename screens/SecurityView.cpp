/*
 * Builds the Security screen once, fixed stance tiles above a card of events; after that a reload
 * swaps the feed and gives the list its new length, leaving the tiles alone.
 */
#include "screens/SecurityView.h"

#include "screens/Card.h"
#include "screens/EventRow.h"
#include "screens/Metric.h"
#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

Gtk::Widget& stanceRow() {
  return metricRow({
      &metric("checkmark.shield.fill", "0", "Verified Breaches", "no verified breach data"),
      &metric("network.slash", "Local", "Feed", "external telemetry not connected"),
      &metric("doc.text.magnifyingglass", "Evidence First", "Policy", "events \u2260 compromise"),
  });
}

}  // namespace

SecurityView::SecurityView(VelmoraStore& store, Gtk::Widget& title) : store_(store) {
  // The events are the card's rows, spaced as the card spaces its content.
  events_ = &LazyList::of<EventRow>(
      viewport(), {theme::card.spacing},
      [this](EventRow& row, std::size_t position) { row.show((*feed_)[position]); });
  setContent(views::column(
      theme::security.spacing,
      {&stanceRow(),
       &listCard("Security events", "Only observed evidence should be escalated", *events_)}));
  labelList(*events_, title);
  // Comes last because it needs events_ to exist; until it runs, feed_ is null and the row
  // callback has nothing to index.
  reload();
}

void SecurityView::reload() {
  feed_ = store_.securityEvents.shared();
  // Follows the swap of feed_, in which rows look up their event by position: 3 events give
  // positions 0 to 2.
  events_->setItems(feed_->size());
}

}  // namespace velmora
