/*
 * Draws whichever line of the security list a row is given. show() rebuilds the content only when
 * the kind differs from the last one, then refreshes the event's text and the closing style, which
 * can both change while the kind stays the same. The stance and the heading hold fixed text, so
 * they need no refresh.
 */
#include "screens/SecurityLineRow.h"

#include "screens/Card.h"
#include "screens/Metric.h"
#include "screens/Theme.h"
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

Gtk::Widget& eventsHeading() {
  return cardHeading("Security events", "Only observed evidence should be escalated");
}

}  // namespace

EventRow::EventRow() : Gtk::Box(Gtk::Orientation::HORIZONTAL, theme::defaultSpacing) {
  add_css_class("vm-event-row");
  summary_ = &views::fittingText({});
  severity_ = &views::line({}, {"vm-caption", "vm-bold"});
  views::fillRow(
      *this, {&views::symbol("shield.fill", {"vm-gold"}), summary_, &views::spacer(), severity_});
}

void EventRow::show(const SecurityEvent& event) {
  summary_->set_text(event.summary);
  severity_->set_text(views::ustring(event.severity.rawValue()));
}

SecurityLineRow::SecurityLineRow() : Gtk::Box(Gtk::Orientation::VERTICAL) {}

void SecurityLineRow::show(const SecurityLine& line) {
  // kind_ starts empty, which equals no kind, so the first call always builds content.
  if (line.kind() != kind_) showKind(line.kind());
  // event_ is set only while the row shows an event, the one kind of line that holds a feed for
  // event() to read.
  if (event_ != nullptr) event_->show(line.event());
  views::setStyle(*this, "vm-card-closes", line.closesCard());
}

void SecurityLineRow::showKind(SecurityLine::Kind kind) {
  if (content_ != nullptr) remove(*content_);
  kind_ = kind;
  // An old event row was also content_, just removed, so this pointer must not outlive it.
  event_ = nullptr;
  switch (kind) {
    case SecurityLine::Kind::stance:
      content_ = &stanceRow();
      break;
    case SecurityLine::Kind::heading:
      content_ = &eventsHeading();
      break;
    case SecurityLine::Kind::event:
      // One widget under two pointers: content_ to remove it later, event_ to fill it in.
      content_ = event_ = Gtk::make_managed<EventRow>();
      break;
  }
  append(*content_);
  // The card's lines share its panel; the first rounds its top, the last its bottom.
  views::setStyle(*this, "vm-stance-line", kind == SecurityLine::Kind::stance);
  views::setStyle(*this, "vm-card-line", kind != SecurityLine::Kind::stance);
  views::setStyle(*this, "vm-card-opens", kind == SecurityLine::Kind::heading);
}

}  // namespace velmora
