#include <glib/gi18n.h>
#include <glibmm/main.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/window.h>

#include "app/RootView.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"
#include "widgets/compat/EarlyAccessible.h"

namespace velmora {

Gtk::Widget& RootView::sidebar() {
  auto& column = views::vstack(theme::sidebar.spacing, {&brandHeader()});
  for (Section section : Section::allCases()) column.append(sectionRow(section));
  column.append(views::verticalSpacer());
  auto& footer = views::text(_("LOCAL-FIRST • 0.1.0"),
                             {"vm-caption2", "vm-bold", "vm-secondary", "vm-footer"});
  // GTK leaves letter tracking out of a wrapping label's natural width, so the footer takes the
  // column's whole width. It wraps between its words where large text makes it wider than the
  // rows make the column.
  footer.set_halign(Gtk::Align::FILL);
  column.append(footer);
  column.add_css_class("vm-sidebar");
  auto& frame = WidthFrame::fixed(column, theme::sidebar.width);
  sidebar_ = &frame;
  return frame;
}

Gtk::Widget& RootView::brandHeader() {
  // Translators: the logo mark, the first letter of the app's name.
  auto& logo = views::line(_("V"), {"vm-logo", "vm-title2", "vm-bold", "vm-gold"});
  logo.set_xalign(0.5f);
  logo.set_justify(Gtk::Justification::CENTER);
  logo.set_valign(Gtk::Align::CENTER);

  auto& wordmark = views::line(_("VELMORA"), {"vm-headline", "vm-black", "vm-gold", "vm-wordmark"});
  auto& words =
      views::vstack(theme::sidebar.wordmarkSpacing,
                    {
                        &wordmark,
                        &views::text(_("Orrin Control Centre"), {"vm-caption", "vm-secondary"}),
                    });
  words.set_valign(Gtk::Align::CENTER);

  auto& header = views::hstack(theme::sidebar.brandSpacing, {&logo, &WidthFrame::natural(words)});
  header.add_css_class("vm-brand");
  return header;
}

Gtk::Button& RootView::sectionRow(Section section) {
  auto& icon = views::symbol(section.icon());
  icon.set_size_request(theme::sidebar.symbolColumnWidth, -1);
  icon.set_halign(Gtk::Align::FILL);
  // One line in any text size: the sidebar widens for its widest title, in the selected weight
  // whichever row is selected.
  auto& title = views::steadyLine(views::ustring(section.rawValue()), theme::weight::semibold);

  auto& button = *Gtk::make_managed<Gtk::Button>();
  button.set_child(views::hstack(theme::sidebar.rowSpacing,
                                 {&icon, &WidthFrame::natural(title), &views::spacer()}));
  button.add_css_class("flat");
  button.add_css_class("vm-row");
  // GTK 4.8 names a button from its label text only, not from a child it is given.
  gtk_accessible_update_property(GTK_ACCESSIBLE(button.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 std::string(section.rawValue()).c_str(), -1);
  button.signal_clicked().connect([this, section] { select(section); });
  // What was said as the row was chosen is said once: the row the keyboard comes back to is the
  // current section. Said once the keyboard has moved on, so a screen reader hears of it only
  // after it has left the row. The window losing the keyboard for a moment, as it does while a
  // screen reader reads where the person is, is no leaving.
  auto leaving = Gtk::EventControllerFocus::create();
  // Bound to the view, so a view that goes first takes the call with it: a window going away
  // takes the keyboard from its row as it goes.
  leaving->signal_leave().connect(sigc::bind(sigc::mem_fun(*this, &RootView::rowLeft), section));
  button.add_controller(leaving);
  rows_[section.value()] = &button;
  rowTitles_[section.value()] = &title;
  return button;
}

void RootView::showSelection(std::optional<Section> previous) {
  // Only the rows whose highlight changes: the others look and read as they did, and every
  // accessible change is a message to a screen reader.
  if (previous) {
    markRow(*previous);
  } else {
    for (Section section : Section::allCases()) markRow(section);
  }
  markRow(selected_);
  title_->set_text(views::ustring(selected_.rawValue()));
  // Translators: the path under the top bar's title; %1 is the section's title.
  path_->set_text(Glib::ustring::compose(_("Velmora / %1"), views::ustring(selected_.rawValue())));
}

void RootView::markRow(Section section) {
  Gtk::Button& row = *rows_[section.value()];
  const bool isSelected = section == selected_;
  views::setStyle(row, "vm-selected", isSelected);
  views::setStyle(*rowTitles_[section.value()], "vm-semibold", isSelected);
  // What a screen reader says of the highlight. Orca 43 reads no selected state on a button,
  // but reads its description when the row takes the keyboard and when a person asks where
  // they are, and speaks it when it changes on the row that has the keyboard: a row chosen
  // where it has the keyboard says which section it shows now.
  gtk_accessible_update_state(GTK_ACCESSIBLE(row.gobj()), GTK_ACCESSIBLE_STATE_SELECTED, isSelected,
                              -1);
  if (!isSelected) {
    describeRow(section, {});
  } else if (row.has_focus()) {
    // Translators: said by a screen reader as a sidebar row is chosen; %1 is the section's
    // title.
    describeRow(section, Glib::ustring::compose(_("%1 is now the current section"),
                                                views::ustring(section.rawValue())));
  } else {
    describeRow(section, _("Current section"));
  }
}

void RootView::rowLeft(Section section) {
  Glib::signal_idle().connect_once(
      sigc::bind(sigc::mem_fun(*this, &RootView::describeAsCurrentOnceLeft), section));
}

void RootView::describeAsCurrentOnceLeft(Section section) {
  auto* window = dynamic_cast<Gtk::Window*>(get_root());
  if (section == selected_ && window && window->get_focus() != rows_[section.value()]) {
    describeRow(section, _("Current section"));
  }
}

void RootView::focusEachRowOnce() {
  compat::meetByFocus({rows_.begin(), rows_.end()});
}

void RootView::describeRow(Section section, const Glib::ustring& description) {
  GtkAccessible* row = GTK_ACCESSIBLE(rows_[section.value()]->gobj());
  if (description.empty()) {
    gtk_accessible_reset_property(row, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(row, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, description.c_str(),
                                   -1);
  }
}

}  // namespace velmora
