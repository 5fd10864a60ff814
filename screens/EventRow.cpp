/*
 * Builds a feed row once, with a fixed shield and two empty labels. Each show overwrites both
 * labels, so nothing of an earlier event remains when a row is reused.
 */
#include "screens/EventRow.h"

#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
EventRow::EventRow()
    : Glib::ObjectBase("VelmoraEventRow"),
      ItemBox(Role::listItem, Gtk::Orientation::HORIZONTAL, theme::defaultSpacing) {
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

}  // namespace velmora
