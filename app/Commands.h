#pragma once

#include <glibmm/ustring.h>

#include <string>
#include <vector>

namespace velmora {

// Every key the app answers, in one table: the action it activates, its accelerator, and what the
// Keyboard Shortcuts window and the manual call it. A key that a widget handles itself (Tab, the
// list keys) has no action, and is listed for people to find.
struct Command {
  enum class Group { window, sections, moving, lists };

  // A detailed action name such as "win.show-section::revenue"; empty for a widget's own key.
  std::string action;
  // One or more GTK accelerators, separated by spaces: "<Control>3", "Page_Up Page_Down".
  std::string accelerators;
  Glib::ustring title;
  Group group;
};

const std::vector<Command>& commands();
// What the Keyboard Shortcuts window heads a group with.
Glib::ustring groupTitle(Command::Group group);

}  // namespace velmora
