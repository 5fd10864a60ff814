#include <glib/gi18n.h>

#include "app/RootView.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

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
  rows_[section.value()] = &button;
  rowTitles_[section.value()] = &title;
  return button;
}

void RootView::showSelection() {
  for (Section section : Section::allCases()) {
    Gtk::Button& row = *rows_[section.value()];
    const bool isSelected = section == selected_;
    views::setStyle(row, "vm-selected", isSelected);
    views::setStyle(*rowTitles_[section.value()], "vm-semibold", isSelected);
    // What a screen reader says of the highlight. Orca 43 reads no selected state on a button,
    // but reads its description when the row takes the keyboard, when a person asks where they
    // are, and when it changes on the row they just chose.
    gtk_accessible_update_state(GTK_ACCESSIBLE(row.gobj()), GTK_ACCESSIBLE_STATE_SELECTED,
                                isSelected, -1);
    if (isSelected) {
      gtk_accessible_update_property(GTK_ACCESSIBLE(row.gobj()),
                                     GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, _("Current section"), -1);
    } else {
      gtk_accessible_reset_property(GTK_ACCESSIBLE(row.gobj()),
                                    GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
    }
  }
  title_->set_text(views::ustring(selected_.rawValue()));
  // Translators: the path under the top bar's title; %1 is the section's title.
  path_->set_text(Glib::ustring::compose(_("Velmora / %1"), views::ustring(selected_.rawValue())));
}

}  // namespace velmora
