#include "app/ShortcutsWindow.h"

#include <glib/gi18n.h>
#include <glibmm/markup.h>

#include <string>

#include "app/Commands.h"

namespace velmora {
namespace {

constexpr Command::Group groupOrder[] = {Command::Group::window, Command::Group::sections,
                                         Command::Group::moving, Command::Group::lists};

std::string property(const char* name, const Glib::ustring& value) {
  return std::string("<property name=\"") + name + "\">" + Glib::Markup::escape_text(value).raw() +
         "</property>";
}

std::string description() {
  std::string ui = "<interface><object class=\"GtkShortcutsWindow\" id=\"shortcuts\">" +
                   property("modal", "1") + "<child><object class=\"GtkShortcutsSection\">" +
                   property("section-name", "shortcuts") + property("max-height", "16");
  for (Command::Group group : groupOrder) {
    ui += "<child><object class=\"GtkShortcutsGroup\">" + property("title", groupTitle(group));
    for (const Command& command : commands()) {
      if (command.group != group) continue;
      ui += "<child><object class=\"GtkShortcutsShortcut\">" + property("title", command.title) +
            property("accelerator", command.accelerators) + "</object></child>";
    }
    ui += "</object></child>";
  }
  return ui + "</object></child></object></interface>";
}

// GTK names its search button after the image inside it.
void nameSearchButton(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_TOGGLE_BUTTON(child)) {
      gtk_accessible_update_property(GTK_ACCESSIBLE(child), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                     _("Search shortcuts"), -1);
    }
    nameSearchButton(child);
  }
}

}  // namespace

GtkShortcutsWindow* buildShortcutsWindow() {
  const std::string ui = description();
  GtkBuilder* builder = gtk_builder_new_from_string(ui.c_str(), static_cast<gssize>(ui.size()));
  auto* window = GTK_SHORTCUTS_WINDOW(gtk_builder_get_object(builder, "shortcuts"));
  gtk_window_set_title(GTK_WINDOW(window), _("Keyboard Shortcuts"));
  nameSearchButton(GTK_WIDGET(window));
  if (GtkWidget* titleBar = gtk_window_get_titlebar(GTK_WINDOW(window))) nameSearchButton(titleBar);
  // The builder's reference goes with it: GTK holds every window until it is destroyed, as
  // closing it does.
  g_object_unref(builder);
  return window;
}

}  // namespace velmora
