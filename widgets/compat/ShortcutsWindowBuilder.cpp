/*
 * Turns a section name, a height limit and a list of groups into a GTK shortcuts window, and hands
 * back plain pointers to the window, its groups and its keys. The GTK headers compiled against
 * choose one of two builders with the same signature. One creates the widgets directly; the other
 * writes a UI description, lets GtkBuilder create them, then finds them again by generated ids.
 * Both fill the result in input order, so callers can match widgets to content by position.
 */
#include "widgets/compat/ShortcutsWindowBuilder.h"

#include <glibmm/markup.h>

#include <cstddef>

namespace velmora::compat {

// GTK 4.18 deprecates the shortcuts window and its parts and names nothing within GTK in their
// place (libadwaita's dialog is not a dependency here): the warnings stay quiet until it goes.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

#if GTK_CHECK_VERSION(4, 14, 0)

BuiltShortcutsWindow buildShortcutsWindow(const std::string& sectionName, int maxHeight,
                                          const std::vector<ShortcutsGroupContent>& groups) {
  BuiltShortcutsWindow built;
  built.window =
      GTK_SHORTCUTS_WINDOW(g_object_new(GTK_TYPE_SHORTCUTS_WINDOW, "modal", TRUE, "accessible-role",
                                        GTK_ACCESSIBLE_ROLE_DIALOG, nullptr));
  // Variadic arguments are not converted to the property's type, hence the cast to guint, and the
  // list must end in a null pointer.
  auto* section = GTK_SHORTCUTS_SECTION(g_object_new(GTK_TYPE_SHORTCUTS_SECTION, "section-name",
                                                     sectionName.c_str(), "max-height",
                                                     static_cast<guint>(maxHeight), nullptr));
  for (const ShortcutsGroupContent& content : groups) {
    auto* group = GTK_SHORTCUTS_GROUP(
        g_object_new(GTK_TYPE_SHORTCUTS_GROUP, "title", content.title.c_str(), nullptr));
    for (const ShortcutsGroupContent::Key& key : content.keys) {
      auto* shortcut = GTK_SHORTCUTS_SHORTCUT(g_object_new(GTK_TYPE_SHORTCUTS_SHORTCUT, "title",
                                                           key.title.c_str(), "accelerator",
                                                           key.accelerators.c_str(), nullptr));
      // The group takes over the new shortcut's floating reference, so the pointer kept below is
      // borrowed and lasts only as long as the widget does.
      gtk_shortcuts_group_add_shortcut(group, shortcut);
      built.keys.push_back(GTK_WIDGET(shortcut));
    }
    gtk_shortcuts_section_add_group(section, group);
    built.groups.push_back(GTK_WIDGET(group));
  }
  gtk_shortcuts_window_add_section(built.window, section);
  return built;
}

#else

namespace {

// Escaping matters most for accelerators: "<Control>q" must go in as "&lt;Control&gt;q", or the
// parser would take it for a tag. The name goes in as it is, so pass only literals free of markup.
std::string property(const char* name, const std::string& value) {
  return std::string("<property name=\"") + name + "\">" + Glib::Markup::escape_text(value).raw() +
         "</property>";
}

std::string groupId(std::size_t index) {
  return "group-" + std::to_string(index);
}

std::string keyId(std::size_t index) {
  return "key-" + std::to_string(index);
}

std::string description(const std::string& sectionName, int maxHeight,
                        const std::vector<ShortcutsGroupContent>& groups) {
  std::string ui =
      "<interface><object class=\"GtkShortcutsWindow\" id=\"shortcuts\">" + property("modal", "1") +
      property("accessible-role", "dialog") + "<child><object class=\"GtkShortcutsSection\">" +
      property("section-name", sectionName) + property("max-height", std::to_string(maxHeight));
  // Runs on across groups and never restarts, as ids must be unique in the whole description:
  // groups of two and one keys give key-0 and key-1, then key-2.
  std::size_t key = 0;
  for (std::size_t group = 0; group < groups.size(); ++group) {
    ui += "<child><object class=\"GtkShortcutsGroup\" id=\"" + groupId(group) + "\">" +
          property("title", groups[group].title);
    for (const ShortcutsGroupContent::Key& content : groups[group].keys) {
      ui += "<child><object class=\"GtkShortcutsShortcut\" id=\"" + keyId(key++) + "\">" +
            property("title", content.title) + property("accelerator", content.accelerators) +
            "</object></child>";
    }
    ui += "</object></child>";
  }
  return ui + "</object></child></object></interface>";
}

}  // namespace

BuiltShortcutsWindow buildShortcutsWindow(const std::string& sectionName, int maxHeight,
                                          const std::vector<ShortcutsGroupContent>& groups) {
  const std::string ui = description(sectionName, maxHeight, groups);
  // The length is in bytes. GTK ends the program if the description does not parse, so there is no
  // error to handle here.
  GtkBuilder* builder = gtk_builder_new_from_string(ui.c_str(), static_cast<gssize>(ui.size()));
  BuiltShortcutsWindow built;
  built.window = GTK_SHORTCUTS_WINDOW(gtk_builder_get_object(builder, "shortcuts"));
  // Counts exactly as description() does; change the numbering in one and the lookups in the other
  // miss their widgets.
  std::size_t key = 0;
  for (std::size_t group = 0; group < groups.size(); ++group) {
    built.groups.push_back(GTK_WIDGET(gtk_builder_get_object(builder, groupId(group).c_str())));
    for (std::size_t i = 0; i < groups[group].keys.size(); ++i) {
      built.keys.push_back(GTK_WIDGET(gtk_builder_get_object(builder, keyId(key++).c_str())));
    }
  }
  // The builder's reference goes with it: GTK holds every window until it is destroyed, as
  // closing it does.
  g_object_unref(builder);
  return built;
}

#endif

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace velmora::compat
