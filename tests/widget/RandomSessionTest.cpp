// A long session of random actions on real windows sharing one store: clicks on sidebar rows,
// typing, pasting and deleting text, resizes, new product and event arrays, windows opened and
// closed. Every window must end showing what its own selected section and search text say, and
// memory after the session must stay near memory after a warm-up of the same actions.
#include <gtkmm/button.h>
#include <pango/pango.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/OneLineText.h"
#include "support/AppWindow.h"
#include "tests/widget/ResidentMemory.h"
#include "tests/widget/SessionInput.h"
#include "tests/widget/WindowState.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"

namespace velmora::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261221;
// Sized for the test command; the soak (scripts/test --soak) runs ten times as many actions.
constexpr long kDefaultActions = 1000;
constexpr long kDefaultLargeBursts = 1;
constexpr long kWarmUpActions = 300;
constexpr long kCheckEvery = 500;
constexpr std::size_t kMostWindows = 10;
constexpr std::size_t kLargeArray = 100000;
constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMediumPaste = 64 * kKiB;
constexpr std::size_t kLargePaste = 4 * kKiB * kKiB;
constexpr std::size_t kLongestTyping = 6;
constexpr std::size_t kMostPastedPieces = 8;
// Memory after the session may exceed memory after the warm-up by at most this fraction.
constexpr double kMemoryGrowth = 0.10;
constexpr int kMinimumWidth = theme::window.minimumWidth;
constexpr int kMinimumHeight = theme::window.minimumHeight;
constexpr int kLargestWidth = 3840;
constexpr int kLargestHeight = 2160;
constexpr int kEven = 500;

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

enum class Action {
  clickRow,
  type,
  backspace,
  clear,
  pasteTricky,
  pasteMedium,
  pasteLarge,
  resize,
  resizeExtreme,
  assignApps,
  assignEvents,
  openWindow,
  closeWindow,
};

// How often each action comes, out of the sum of the weights.
struct Weighted {
  Action action;
  int weight;
};
constexpr Weighted kMix[] = {
    {Action::clickRow, 30},    {Action::type, 25},         {Action::backspace, 12},
    {Action::clear, 5},        {Action::pasteTricky, 10},  {Action::pasteMedium, 1},
    {Action::resize, 6},       {Action::resizeExtreme, 2}, {Action::assignApps, 3},
    {Action::assignEvents, 2}, {Action::openWindow, 2},    {Action::closeWindow, 2},
};
// Twenty actions in a thousand paste 4 MiB, enough that memory kept for each paste shows.
constexpr int kLargePastePerMille = 20;

// What one window should show: the state a person set through it.
struct SessionWindow {
  std::unique_ptr<MainWindow> window;
  Section selected = Section::command;
  Glib::ustring search;
};

class RandomSession : public ::testing::Test {
 protected:
  void SetUp() override {
    std::printf("random session seed %llu (set VELMORA_SESSION_SEED to replay another)\n",
                static_cast<unsigned long long>(seed_));
    openWindow();
  }

  void TearDown() override {
    windows_.clear();
    settle();
  }

  SessionWindow& anyWindow() { return windows_[input_.below(windows_.size())]; }

  SessionWindow* find(const MainWindow* window) {
    for (SessionWindow& open : windows_) {
      if (open.window.get() == window) return &open;
    }
    return nullptr;
  }

  void openWindow() {
    windows_.push_back({support::openWindow(store_), Section::command, {}});
    settle();
    typingIn_ = nullptr;
  }

  // Closes a window as a person does: its close button.
  void closeWindow(std::size_t index) {
    MainWindow& window = *windows_[index].window;
    Gtk::Button* close = nullptr;
    for (Gtk::Button* button : descendants<Gtk::Button>(window)) {
      if (button->has_css_class("close")) close = button;
    }
    ASSERT_NE(close, nullptr) << "no close button";
    const auto before = Gtk::Window::list_toplevels().size();
    person_.click(*close);
    EXPECT_EQ(Gtk::Window::list_toplevels().size(), before - 1)
        << "the close button left the window open";
    typingIn_ = nullptr;
    windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(index));
    settle();
  }

  void clickRow(SessionWindow& target, Section section) {
    person_.click(target.window->rootView().sidebar().row(section));
    target.selected = section;
    // The row now has the keyboard.
    typingIn_ = nullptr;
  }

  // Gives a window's search field the keyboard with its cursor at the end, where typing goes.
  Gtk::Entry& focusSearch(SessionWindow& target) {
    Gtk::Entry& field = target.window->rootView().topBar().searchField();
    if (typingIn_ != target.window.get()) {
      person_.click(field);
      person_.press("End");
      typingIn_ = target.window.get();
    }
    return field;
  }

  void type(SessionWindow& target, const std::string& text) {
    Gtk::Entry& field = focusSearch(target);
    person_.type(text);
    addAtEnd(target, field, text);
  }

  void paste(SessionWindow& target, const std::string& text) {
    Gtk::Entry& field = focusSearch(target);
    person_.paste(field, text);
    addAtEnd(target, field, text);
  }

  // As a person pastes a long text copied from another application: Ctrl+V.
  void pasteWithKeys(SessionWindow& target, const std::string& text) {
    Gtk::Entry& field = focusSearch(target);
    person_.pasteWithKeys(text);
    addAtEnd(target, field, text);
  }

  // What the field keeps of a text put in at its end: the text on one line, as far as the
  // field's maximum length.
  static void addAtEnd(SessionWindow& target, const Gtk::Entry& field, const std::string& text) {
    target.search =
        (target.search + Glib::ustring(oneLine(text))).substr(0, field.get_max_length());
  }

  // A long text stays for one more random action, then is cleared: a full field takes no more
  // typing.
  void pasteLong(std::size_t bytes) {
    const MainWindow* pastedInto = anyWindow().window.get();
    pasteWithKeys(*find(pastedInto), input_.sized(bytes));
    act(nextAction());
    // That action may have closed the window.
    if (SessionWindow* target = find(pastedInto)) clear(*target);
  }

  void clear(SessionWindow& target) {
    focusSearch(target);
    person_.press("a", true);
    person_.press("BackSpace");
    target.search.clear();
  }

  // Deleting goes one cursor position back from the end; Pango decides where the positions
  // are. A click that focused the field put the cursor where it landed, so the person goes to
  // the end first. GTK may give back part of the last cluster, decomposed, so only the text
  // before that cluster must stay as it was.
  void backspace(SessionWindow& target) {
    const Glib::ustring before = focusSearch(target).get_text();
    person_.press("End");
    person_.press("BackSpace");
    const Glib::ustring after = target.window->rootView().topBar().searchField().get_text();
    if (before.empty()) {
      EXPECT_TRUE(after.empty());
    } else {
      const std::size_t kept = lastCursorPosition(before);
      EXPECT_NE(after.raw(), before.raw()) << "backspace deleted nothing";
      EXPECT_EQ(after.raw().compare(0, kept, before.raw(), 0, kept), 0)
          << "backspace at the end changed more than the last character";
    }
    target.search = after;
  }

  // The byte offset of the last cursor position before the end of a non-empty text.
  static std::size_t lastCursorPosition(const Glib::ustring& text) {
    const auto characters = static_cast<int>(text.size());
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(characters) + 1);
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.bytes()), -1,
                        pango_language_get_default(), attributes.data(), characters + 1);
    int position = characters - 1;
    while (position > 0 && !attributes[static_cast<std::size_t>(position)].is_cursor_position) {
      --position;
    }
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text.c_str(), position) -
                                    text.c_str());
  }

  // Arrays of 100,000 come only in large bursts; the rest are empty, one, or the catalogue.
  std::size_t smallArraySize() {
    constexpr std::size_t sizes[] = {0, 1, 20};
    return sizes[input_.below(std::size(sizes))];
  }

  void assignApps(std::size_t count) {
    store_.apps = input_.apps(count);
    settle();
  }

  void assignEvents(std::size_t count) {
    store_.securityEvents = input_.events(count);
    settle();
  }

  // A 100,000-entry array in the store for one random action, then a small one again: screens
  // that list every entry are slow to build at that size, so the bursts are few.
  void largeBurst() {
    const bool apps = input_.chance(kEven);
    apps ? assignApps(kLargeArray) : assignEvents(kLargeArray);
    act(nextAction());
    apps ? assignApps(smallArraySize()) : assignEvents(smallArraySize());
  }

  void resize(bool extreme) {
    Gtk::Window& window = *anyWindow().window;
    if (extreme) {
      const bool large = input_.chance(kEven);
      person_.resize(window, large ? kLargestWidth : kMinimumWidth,
                     large ? kLargestHeight : kMinimumHeight);
      return;
    }
    const auto width =
        kMinimumWidth +
        static_cast<int>(input_.below(static_cast<std::size_t>(kLargestWidth - kMinimumWidth + 1)));
    const auto height = kMinimumHeight + static_cast<int>(input_.below(static_cast<std::size_t>(
                                             kLargestHeight - kMinimumHeight + 1)));
    person_.resize(window, width, height);
  }

  Action nextAction() {
    if (input_.chance(kLargePastePerMille)) return Action::pasteLarge;
    int total = 0;
    for (const Weighted& entry : kMix) total += entry.weight;
    auto pick = static_cast<int>(input_.below(static_cast<std::size_t>(total)));
    for (const Weighted& entry : kMix) {
      if (pick < entry.weight) return entry.action;
      pick -= entry.weight;
    }
    return Action::clickRow;
  }

  void act(Action action) {
    const auto& sections = Section::allCases();
    switch (action) {
      case Action::clickRow:
        clickRow(anyWindow(), sections[input_.below(sections.size())]);
        break;
      case Action::type:
        type(anyWindow(), input_.ascii(1 + input_.below(kLongestTyping)));
        break;
      case Action::backspace:
        backspace(anyWindow());
        break;
      case Action::clear:
        clear(anyWindow());
        break;
      case Action::pasteTricky:
        paste(anyWindow(), input_.tricky(1 + input_.below(kMostPastedPieces)));
        break;
      case Action::pasteMedium:
        pasteLong(kMediumPaste);
        break;
      case Action::pasteLarge:
        pasteLong(kLargePaste);
        break;
      case Action::resize:
      case Action::resizeExtreme:
        resize(action == Action::resizeExtreme);
        break;
      case Action::assignApps:
        assignApps(smallArraySize());
        break;
      case Action::assignEvents:
        assignEvents(smallArraySize());
        break;
      case Action::openWindow:
        if (windows_.size() < kMostWindows) openWindow();
        break;
      case Action::closeWindow:
        if (windows_.size() > 1) closeWindow(input_.below(windows_.size()));
        break;
    }
  }

  // `actions` random actions, `bursts` of them large bursts at random points.
  void run(long actions, long bursts) {
    std::vector<long> burstAt;
    for (long i = 0; i < bursts; ++i) {
      burstAt.push_back(1 + static_cast<long>(input_.below(static_cast<std::size_t>(actions))));
    }
    for (long i = 1; i <= actions && !HasFatalFailure(); ++i) {
      if (std::find(burstAt.begin(), burstAt.end(), i) != burstAt.end()) {
        largeBurst();
      } else {
        act(nextAction());
      }
      if (i % kCheckEvery == 0) expectWindowsShowTheirState();
    }
  }

  // Every kind of action once, so the warm-up has loaded what the session will use.
  void everyActionOnce() {
    for (const Weighted& entry : kMix) act(entry.action);
    act(Action::pasteLarge);
  }

  // A state to measure memory in: one window on the seeded store, as at start-up.
  void backToStart() {
    while (windows_.size() > 1) closeWindow(windows_.size() - 1);
    store_.apps = seedCatalogue();
    store_.securityEvents = seedSecurityEvents(SecurityEvent::Time{});
    SessionWindow& only = windows_.front();
    clear(only);
    clickRow(only, Section::command);
    person_.resize(*only.window, kMinimumWidth, kMinimumHeight);
    settle();
  }

  void expectWindowsShowTheirState() {
    for (std::size_t w = 0; w < windows_.size(); ++w) {
      SCOPED_TRACE("window " + std::to_string(w));
      const SessionWindow& open = windows_[w];
      expectWindowShows(*open.window, store_, open.selected, open.search);
    }
  }

  const std::uint64_t seed_ = static_cast<std::uint64_t>(
      fromEnvironment("VELMORA_SESSION_SEED", static_cast<long>(kDefaultSeed)));
  SessionInput input_{seed_};
  VelmoraStore store_;
  std::vector<SessionWindow> windows_;
  Person person_;
  // The window whose search field has the keyboard with its cursor at the end, if any.
  const MainWindow* typingIn_ = nullptr;
};

TEST_F(RandomSession, WindowsShowTheirOwnStateAndMemoryStaysFlat) {
  const long actions = fromEnvironment("VELMORA_SESSION_ACTIONS", kDefaultActions);
  const long bursts = fromEnvironment("VELMORA_SESSION_LARGE_BURSTS", kDefaultLargeBursts);
  const auto started = std::chrono::steady_clock::now();

  everyActionOnce();
  run(kWarmUpActions, bursts > 0 ? 1 : 0);
  backToStart();
  expectWindowsShowTheirState();
  const std::size_t warm = residentBytes();

  run(actions, bursts);
  expectWindowsShowTheirState();
  backToStart();
  expectWindowsShowTheirState();
  const std::size_t after = residentBytes();

  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started)
          .count();
  std::printf(
      "%ld actions (%ld large bursts) after a warm-up of %ld in %lld s; resident memory %zu KiB "
      "after the warm-up, %zu KiB after the session\n",
      actions, bursts, kWarmUpActions, static_cast<long long>(seconds), warm / kKiB, after / kKiB);
  EXPECT_LE(static_cast<double>(after), static_cast<double>(warm) * (1 + kMemoryGrowth));
}

}  // namespace
}  // namespace velmora::testing
