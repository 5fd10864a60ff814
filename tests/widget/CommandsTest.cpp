#include <fstream>
#include <sstream>

#include "app/Commands.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// The manual's KEYS section, with its escapes for hyphens and its font changes dropped.
std::string manualKeys() {
  std::ifstream page(VELMORA_MANUAL);
  std::stringstream text;
  text << page.rdbuf();
  std::string all = text.str();
  const auto start = all.find(".SH KEYS");
  const auto end = all.find(".SH", start + 1);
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

// Every key of the table does something in a window, and the manual documents it as the
// Keyboard Shortcuts window shows it.
TEST_F(CommandsTest, EveryKeyHasItsActionAndIsInTheManual) {
  const std::string manual = manualKeys();
  ASSERT_FALSE(manual.empty());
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
      g_free(label);
    }
  }
}

}  // namespace
}  // namespace velmora::testing
