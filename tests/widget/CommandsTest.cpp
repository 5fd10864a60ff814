#include <gtk/gtk.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Commands.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// The part of a page from `heading` to the next heading that starts with `next`, with the
// manual's escapes for hyphens and its font changes dropped.
std::string keysSection(const char* path, const std::string& heading, const std::string& next) {
  std::ifstream page(path);
  std::stringstream text;
  text << page.rdbuf();
  std::string all = text.str();
  const auto start = all.find(heading);
  if (start == std::string::npos) return {};
  const auto end = all.find(next, start + heading.size());
  const std::string section = all.substr(start, end - start);
  std::string keys;
  for (std::size_t i = 0; i < section.size(); ++i) {
    if (section.compare(i, 2, "\\-") == 0) {
      keys += '-';
      i += 1;
    } else if (section.compare(i, 2, "\\f") == 0) {
      i += 2;
    } else if (section[i] != '"') {
      keys += section[i];
    }
  }
  return keys;
}

std::vector<std::string> accelerators(const Command& command) {
  std::istringstream words(command.accelerators);
  std::vector<std::string> result;
  for (std::string word; words >> word;) result.push_back(word);
  return result;
}

using CommandsTest = WindowTest;

// Every key of the table does something in a window, and the manual and the README's list of
// keys document it as the Keyboard Shortcuts window shows it.
TEST_F(CommandsTest, EveryKeyHasItsActionAndIsInTheManualAndTheReadme) {
  const std::string manual = keysSection(VELMORA_MANUAL, ".SH KEYS", ".SH");
  const std::string readme = keysSection(VELMORA_README, "\n## Using it", "\n## ");
  ASSERT_FALSE(manual.empty());
  ASSERT_FALSE(readme.empty());
  for (const Command& command : commands()) {
    SCOPED_TRACE(command.accelerators);
    if (!command.action.empty()) {
      const std::string action = command.action.substr(0, command.action.find("::"));
      const std::string scope = action.substr(0, action.find('.'));
      const std::string name = action.substr(action.find('.') + 1);
      // The application's and GTK's own actions are not the window's to hold.
      if (scope == "win") {
        EXPECT_TRUE(window->lookup_action(name)) << action;
      }
    }
    for (const std::string& accelerator : accelerators(command)) {
      guint key = 0;
      GdkModifierType modifiers{};
      ASSERT_TRUE(gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers)) << accelerator;
      char* label = gtk_accelerator_get_label(key, modifiers);
      EXPECT_NE(manual.find(label), std::string::npos) << label << " is not in the manual";
      EXPECT_NE(readme.find(label), std::string::npos) << label << " is not in the README";
      g_free(label);
    }
  }
}

// The Keyboard Shortcuts windows open now, over any main window.
std::vector<GtkWindow*> shortcutsWindows() {
  std::vector<GtkWindow*> found;
  for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
    if (GTK_IS_SHORTCUTS_WINDOW(window->gobj())) found.push_back(window->gobj());
  }
  return found;
}

// A window that is never asked for its shortcuts builds no window for them; Ctrl+? builds one
// over the window it was pressed in, and closing it lets it go, so the next Ctrl+? builds another.
TEST_F(CommandsTest, CtrlQuestionMarkBuildsTheShortcutsWindowAndClosingItLetsItGo) {
  EXPECT_EQ(shortcutsWindows().size(), 0u) << "built before it was asked for";
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(time);
    // The test display has no window manager to give the keyboard back once a window closes.
    person.focus(*window);
    person.press("question", true);
    const auto open = shortcutsWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(open[0])));
    EXPECT_EQ(gtk_window_get_transient_for(open[0]), GTK_WINDOW(window->gobj()));
    // Asked again while it is open, the same window comes forward.
    person.press("question", true);
    EXPECT_EQ(shortcutsWindows(), open);
    person.press("Escape");
    settle();
    EXPECT_EQ(shortcutsWindows().size(), 0u) << "closing it left it alive";
  }
}

// An open shortcuts window goes with the window it belongs to.
TEST_F(CommandsTest, TheShortcutsWindowGoesWithItsWindow) {
  person.press("question", true);
  ASSERT_EQ(shortcutsWindows().size(), 1u);
  window.reset();
  settle();
  EXPECT_EQ(shortcutsWindows().size(), 0u);
}

void collectLabels(GtkWidget* widget, std::vector<std::string>& texts) {
  if (GTK_IS_LABEL(widget)) texts.emplace_back(gtk_label_get_text(GTK_LABEL(widget)));
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    collectLabels(child, texts);
  }
}

// The shortcuts window writes a key whose symbolic name joins words ("Page_Up") as GTK writes it
// in menus and its own shortcuts windows ("Page Up"); it keeps GTK's arrows and symbols for the
// others.
TEST_F(CommandsTest, TheShortcutsWindowWritesKeysAsGtkDoes) {
  person.press("question", true);
  const auto open = shortcutsWindows();
  ASSERT_EQ(open.size(), 1u);
  std::vector<std::string> texts;
  collectLabels(GTK_WIDGET(open[0]), texts);
  int joined = 0;
  for (const Command& command : commands()) {
    for (const std::string& accelerator : accelerators(command)) {
      guint key = 0;
      GdkModifierType modifiers{};
      ASSERT_TRUE(gtk_accelerator_parse(accelerator.c_str(), &key, &modifiers)) << accelerator;
      const std::string name = gdk_keyval_name(key);
      if (name.find('_') == std::string::npos) continue;
      ++joined;
      char* label = gtk_accelerator_get_label(key, GdkModifierType{});
      EXPECT_GT(std::count(texts.begin(), texts.end(), label), 0) << label;
      g_free(label);
      EXPECT_EQ(std::count(texts.begin(), texts.end(), name), 0) << name;
    }
  }
  EXPECT_GT(joined, 0) << "no key of the table has a name of joined words";
}
}  // namespace
}  // namespace velmora::testing
