#include "app/Sidebar.h"

#include <gdk/gdk.h>
#include <glib/gi18n.h>
#include <gtkmm/accelerator.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/root.h>

#include <algorithm>
#include <utility>

#include "theme/Theme.h"
#include "widgets/Block.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"
#include "widgets/compat/EarlyAccessible.h"

namespace velmora {
namespace {

// A text the keyboard stops at, so a screen reader reads it with the rest.
Gtk::Widget& textStop(Gtk::Label& text) {
  auto& stop = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, 0);
  stop.append(text);
  stop.nameAfter(text);
  stop.add_css_class("vm-text-stop");
  return stop;
}

}  // namespace

Sidebar::Sidebar(std::function<int()> footerRoom)
    : Glib::ObjectBase("VelmoraSidebar"),
      WidthFrame(views::column(theme::sidebar.spacing), theme::sidebar.width, Mode::exactly) {
  auto& column = static_cast<Gtk::Box&>(*get_first_child());
  column.append(brandHeader());
  for (Section section : Section::allCases()) column.append(sectionRow(section));
  column.append(views::verticalSpacer());
  // On one line, the sidebar widening for it as for its titles, while the window at its least
  // width has the room; between its words where large text leaves it less.
  auto& footer = views::lineWithinRoom(_("LOCAL-FIRST • 0.1.0"), std::move(footerRoom),
                                       {"vm-caption2", "vm-bold", "vm-secondary", "vm-footer"});
  footer.set_halign(Gtk::Align::FILL);
  column.append(textStop(footer));
  column.add_css_class("vm-sidebar");
  column.add_controller(firstAndLastRowKeys());
}

Glib::RefPtr<Gtk::EventController> Sidebar::firstAndLastRowKeys() {
  // Home and End go to the first and last section's row, from any row.
  auto keys = Gtk::EventControllerKey::create();
  keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType state) {
        if ((state & Gtk::Accelerator::get_default_mod_mask()) != Gdk::ModifierType{}) return false;
        if (key != GDK_KEY_Home && key != GDK_KEY_End) return false;
        const Gtk::Root* root = get_root();
        const Gtk::Widget* focus = root ? root->get_focus() : nullptr;
        if (std::find(rows_.begin(), rows_.end(), focus) == rows_.end()) return false;
        (key == GDK_KEY_Home ? rows_.front() : rows_.back())->grab_focus();
        return true;
      },
      false);
  return keys;
}

Gtk::Widget& Sidebar::brandHeader() {
  // Translators: the logo mark, the first letter of the app's name.
  auto& logo = views::line(_("V"), {"vm-logo", "vm-title2", "vm-bold", "vm-gold"});
  logo.set_xalign(0.5f);
  logo.set_justify(Gtk::Justification::CENTER);
  logo.set_valign(Gtk::Align::CENTER);

  auto& wordmark = views::line(_("VELMORA"), {"vm-headline", "vm-black", "vm-gold", "vm-wordmark"});
  // The brand is a stop for the keyboard, read as its name and caption.
  auto& words =
      *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::sidebar.wordmarkSpacing);
  words.append(wordmark);
  words.append(views::text(_("Orrin Control Centre"), {"vm-caption", "vm-secondary"}));
  words.nameAfter(wordmark);
  words.add_css_class("vm-text-stop");
  words.set_valign(Gtk::Align::CENTER);

  auto& header = views::row(theme::sidebar.brandSpacing, {&logo, &WidthFrame::natural(words)});
  header.add_css_class("vm-brand");
  return header;
}

Gtk::Button& Sidebar::sectionRow(Section section) {
  auto& icon = views::symbol(section.icon());
  icon.set_size_request(theme::sidebar.symbolColumnWidth, -1);
  icon.set_halign(Gtk::Align::FILL);
  // One line in any text size: the sidebar widens for its widest title, in the selected weight
  // whichever row is selected.
  auto& title = views::steadyLine(views::ustring(section.rawValue()), theme::weight::semibold);

  auto& button = *Gtk::make_managed<Gtk::Button>();
  button.set_child(views::row(theme::sidebar.rowSpacing,
                              {&icon, &WidthFrame::natural(title), &views::spacer()}));
  button.add_css_class("flat");
  button.add_css_class("vm-row");
  // GTK 4.8 names a button from its label text only, not from a child it is given.
  gtk_accessible_update_property(GTK_ACCESSIBLE(button.gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 std::string(section.rawValue()).c_str(), -1);
  button.signal_clicked().connect([this, section] { sectionChosen_.emit(section); });
  rows_[section.value()] = &button;
  rowTitles_[section.value()] = &title;
  return button;
}

void Sidebar::mark(Section section, const Glib::ustring& description) {
  // Only the rows whose highlight changes: the others look and read as they did, and every
  // accessible change is a message to a screen reader.
  const std::optional<Section> previous = std::exchange(marked_, section);
  if (previous) {
    markRow(*previous, description);
  } else {
    for (Section each : Section::allCases()) markRow(each, description);
  }
  markRow(section, description);
}

void Sidebar::markRow(Section section, const Glib::ustring& description) {
  Gtk::Button& row = *rows_[section.value()];
  const bool isSelected = section == marked_;
  views::setStyle(row, "vm-selected", isSelected);
  views::setStyle(*rowTitles_[section.value()], "vm-semibold", isSelected);
  // What a screen reader says of the highlight. Orca 43 reads no selected state on a button,
  // but reads its description when the row takes the keyboard and when a person asks where
  // they are, and speaks it when it changes on the row that has the keyboard: a row chosen
  // where it has the keyboard says that it is the current section now. Orca speaks every change
  // but one to nothing, so the row says no more than where-am-I will read of it afterwards.
  gtk_accessible_update_state(GTK_ACCESSIBLE(row.gobj()), GTK_ACCESSIBLE_STATE_SELECTED, isSelected,
                              -1);
  describe(section, isSelected ? description : Glib::ustring());
}

void Sidebar::focusEachRowOnce() {
  compat::meetByFocus({rows_.begin(), rows_.end()});
}

void Sidebar::describe(Section section, const Glib::ustring& description) {
  Glib::ustring& described = rowDescriptions_[section.value()];
  // Every change on the focused row is spoken: only a real one is made.
  if (description.raw() == described.raw()) return;
  described = description;
  GtkAccessible* row = GTK_ACCESSIBLE(rows_[section.value()]->gobj());
  if (description.empty()) {
    gtk_accessible_reset_property(row, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(row, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, description.c_str(),
                                   -1);
  }
}

}  // namespace velmora
