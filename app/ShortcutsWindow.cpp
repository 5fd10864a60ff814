#include "app/ShortcutsWindow.h"

#include <glib/gi18n.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "widgets/compat/ShortcutsWindowBuilder.h"
#include "widgets/compat/TiedTexts.h"

namespace velmora {
namespace {

constexpr Command::Group groupOrder[] = {Command::Group::window, Command::Group::sections,
                                         Command::Group::moving, Command::Group::lists};
constexpr const char* sectionName = "shortcuts";
// Keys a column holds before the window starts the next one.
constexpr int maxHeight = 16;

// What a screen reader says of a key: its title, then its keys as the window shows them.
Glib::ustring spokenShortcut(const Command& command) {
  Glib::ustring keys;
  std::istringstream words(command.accelerators);
  for (std::string accelerator; words >> accelerator;) {
    guint key = 0;
    GdkModifierType modifiers{};
    if (!gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers)) continue;
    char* label = gtk_accelerator_get_label(key, modifiers);
    keys += (keys.empty() ? "" : ", ") + Glib::ustring(label);
    g_free(label);
  }
  // Translators: a key of the Keyboard Shortcuts window as a screen reader says it; %1 is what
  // the key does, %2 the key or keys.
  return Glib::ustring::compose(_("%1: %2"), command.title, keys);
}

// The command table's keys in their groups, in the groups' order; `shown` gets the commands in
// the order the window shows their keys.
std::vector<compat::ShortcutsGroupContent> content(std::vector<const Command*>& shown) {
  std::vector<compat::ShortcutsGroupContent> groups;
  for (Command::Group group : groupOrder) {
    compat::ShortcutsGroupContent& keys = groups.emplace_back();
    keys.title = groupTitle(group).raw();
    for (const Command& command : commands()) {
      if (command.group != group) continue;
      keys.keys.push_back({command.title.raw(), command.accelerators});
      shown.push_back(&command);
    }
  }
  return groups;
}

// GTK labels its search button by the image inside it, which has no name, and a screen reader
// reads the image's type for it.
void nameSearchButton(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_TOGGLE_BUTTON(child)) {
      gtk_accessible_reset_relation(GTK_ACCESSIBLE(child), GTK_ACCESSIBLE_RELATION_LABELLED_BY);
      gtk_accessible_update_property(GTK_ACCESSIBLE(child), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                     _("Search shortcuts"), -1);
    }
    nameSearchButton(child);
  }
}

// The window's pages are a screen reader's layout, not a place: GTK names one after its type and
// another after its page number, and a screen reader would say both as the keyboard enters.
void unnamePages(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_STACK(child)) {
      GListModel* pages = G_LIST_MODEL(gtk_stack_get_pages(GTK_STACK(child)));
      for (guint i = 0; i < g_list_model_get_n_items(pages); ++i) {
        auto* page = static_cast<GtkStackPage*>(g_list_model_get_item(pages, i));
        gtk_accessible_update_property(GTK_ACCESSIBLE(page), GTK_ACCESSIBLE_PROPERTY_LABEL, "", -1);
        g_object_unref(page);
      }
      g_object_unref(pages);
    }
    unnamePages(child);
  }
}

// GTK's shortcuts window writes a few keys by their symbolic names ("Page_Up"), which only a
// translation turns into words, where its accelerator labels write "Page Up" in every language.
// A name of joined words is the sign.
void writeKeysAsWords(GtkWidget* widget) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_LABEL(child)) {
      const std::string text = gtk_label_get_text(GTK_LABEL(child));
      const guint key = gdk_keyval_from_name(text.c_str());
      if (text.find('_') != std::string::npos && key != GDK_KEY_VoidSymbol) {
        char* label = gtk_accelerator_get_label(key, GdkModifierType{});
        gtk_label_set_text(GTK_LABEL(child), label);
        g_free(label);
      }
    }
    writeKeysAsWords(child);
  }
}

}  // namespace

GtkShortcutsWindow* buildShortcutsWindow() {
  std::vector<const Command*> shown;
  const compat::BuiltShortcutsWindow built =
      compat::buildShortcutsWindow(sectionName, maxHeight, content(shown));
  auto* window = built.window;
  gtk_window_set_title(GTK_WINDOW(window), _("Keyboard Shortcuts"));
  nameSearchButton(GTK_WIDGET(window));
  writeKeysAsWords(GTK_WIDGET(window));
  unnamePages(GTK_WIDGET(window));
  // A screen reader says a group's title as the keyboard enters it.
  for (std::size_t i = 0; i < built.groups.size(); ++i) {
    gtk_accessible_update_property(GTK_ACCESSIBLE(built.groups[i]), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   groupTitle(groupOrder[i]).c_str(), -1);
  }
  // Each key is a stop for the keyboard, so a screen reader reads the keys one by one with Tab.
  for (std::size_t i = 0; i < built.keys.size(); ++i) {
    gtk_widget_set_focusable(built.keys[i], true);
    gtk_accessible_update_property(GTK_ACCESSIBLE(built.keys[i]), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                   spokenShortcut(*shown[i]).c_str(), -1);
    compat::tieTextsTo(built.keys[i]);
  }
  if (GtkWidget* titleBar = gtk_window_get_titlebar(GTK_WINDOW(window))) nameSearchButton(titleBar);
  return window;
}

}  // namespace velmora
