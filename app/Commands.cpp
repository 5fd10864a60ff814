/*
 * Builds the table of keys on first use and hands the same one to every caller. Fixed rows come
 * first, then one per section, taken from the section list. The main window splits accelerators at
 * spaces and binds each to its row's action; an empty action does not parse there, so it binds
 * nothing.
 */
#include "app/Commands.h"

#include <glib/gi18n.h>

#include "app/Section.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

std::vector<Command> makeCommands() {
  using Group = Command::Group;
  std::vector<Command> table = {
      {"app.new-window", "<Control>n", _("Open another window"), Group::window},
      // GTK's own: every window has it.
      {"window.close", "<Control>w", _("Close the window"), Group::window},
      {"app.quit", "<Control>q", _("Quit"), Group::window},
      {"win.show-shortcuts", "<Control>question", _("Show the keyboard shortcuts"), Group::window},
      {"win.search", "<Control>f", _("Search applications"), Group::moving},
      {"win.next-region", "F6", _("Move to the next part of the window"), Group::moving},
      {"win.previous-region", "<Shift>F6", _("Move to the previous part of the window"),
       Group::moving},
      {"", "Tab <Shift>Tab", _("Move to the next or previous control"), Group::moving},
      {"", "Return space", _("Open the section of the focused sidebar row"), Group::moving},
      {"", "Left Right Up Down", _("Move between the items of a list"), Group::lists},
      {"", "Page_Up Page_Down", _("Move a page up or down a list"), Group::lists},
      {"", "Home End", _("Move to the first or last item of a list"), Group::lists},
  };
  // Ctrl+1 to Ctrl+7 open the sections in sidebar order.
  int number = 1;
  for (Section section : Section::allCases()) {
    // The text after "::" becomes the action's string target, which the window turns back into a
    // section. The third section gets <Control>3; a tenth would get <Control>10, which names no
    // key.
    table.push_back({"win.show-section::" + std::string(section.stableId()),
                     "<Control>" + std::to_string(number++), views::ustring(section.rawValue()),
                     Group::sections});
  }
  return table;
}

}  // namespace

const std::vector<Command>& commands() {
  // Titles are translated as the table is built, so the language must be set before the first
  // call.
  static const std::vector<Command> table = makeCommands();
  return table;
}

Glib::ustring groupTitle(Command::Group group) {
  switch (group) {
    case Command::Group::window:
      return _("Windows");
    case Command::Group::sections:
      return _("Sections");
    case Command::Group::moving:
      return _("Moving around");
    case Command::Group::lists:
      // Leaves the switch for the final return, which also covers a value outside the enum.
      break;
  }
  return _("Lists");
}

}  // namespace velmora
