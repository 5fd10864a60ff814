// A long session of random actions on real windows sharing one store: clicks on sidebar rows,
// typing, pasting and deleting text, resizes, new product and event arrays, windows opened and
// closed. Every window must end showing what its own selected section and search text say, and
// memory after the session must stay near memory after a warm-up of the same actions.
#include <gtkmm/button.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/ProductFilter.h"
#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "screens/EmptyState.h"
#include "screens/ReleasesView.h"
#include "screens/SecurityView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261221;
constexpr long kDefaultActions = 10000;
constexpr long kDefaultLargeBursts = 2;
constexpr long kWarmUpActions = 300;
constexpr long kCheckEvery = 500;
constexpr std::size_t kMostWindows = 10;
constexpr std::size_t kLargeArray = 100000;
constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMediumPaste = 64 * kKiB;
constexpr std::size_t kLargePaste = kKiB * kKiB;
// Memory after the session may exceed memory after the warm-up by at most this fraction.
constexpr double kMemoryGrowth = 0.10;
constexpr int kMinimumWidth = 1120;
constexpr int kMinimumHeight = 720;
constexpr int kLargestWidth = 3840;
constexpr int kLargestHeight = 2160;

long fromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// Resident memory of this process, once freed memory has gone back to the system.
std::size_t residentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Texts a person may paste: pieces that stress shaping, folding and character breaking.
const std::vector<std::string>& tricky() {
  static const std::vector<std::string> pieces = {
      "\U0001F469\u200D\U0001F4BB",      // emoji joined by a zero-width joiner
      "\U0001F1EC\U0001F1E7",            // a flag: two regional indicators
      "\U0001F44D\U0001F3FD",            // a skin-tone modifier
      "e\u0301",                         // a combining acute
      "\u0301\u0323",                    // combining marks with no base
      "q\u0323\u0307",                   // marks that reorder canonically
      "\u05E9\u05DC\u05D5\u05DD",        // Hebrew
      "\u0645\u0631\u062D\u0628\u0627",  // Arabic
      "\u202E\u200F",                    // a right-to-left override and mark
      "\t",
      "\x01",
      "\x1B",
      "\x7F",
      "\u0085",        // control characters
      "\u0130\u0131",  // Turkic dotted capital, dotless small
      "\u00DF\u1E9E",  // sharp s, both cases
      "\u03A3\u03C2",  // Greek sigma, capital and final
      "\uFEFF",        // a zero-width no-break space
  };
  return pieces;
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

// How often each action comes, out of the sum.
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
// Weight of a 1 MiB paste, out of the sum above times ten: rarer than any other action.
constexpr int kLargePastePerMille = 2;

// What one window should show: the state a person set through it.
struct Expected {
  Section selected = Section::command;
  Glib::ustring search;
};

struct SessionWindow {
  std::unique_ptr<MainWindow> window;
  Expected expected;
};

class RandomSession : public ::testing::Test {
 protected:
  void SetUp() override {
    seed_ = static_cast<std::uint64_t>(
        fromEnvironment("VELMORA_SESSION_SEED", static_cast<long>(kDefaultSeed)));
    random_.seed(seed_);
    std::printf("random session seed %llu (set VELMORA_SESSION_SEED to replay another)\n",
                static_cast<unsigned long long>(seed_));
    openWindow();
  }

  void TearDown() override {
    windows_.clear();
    settle();
  }

  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }
  bool chance(int perMille) { return static_cast<int>(below(1000)) < perMille; }

  SessionWindow& anyWindow() { return windows_[below(windows_.size())]; }

  void openWindow() {
    auto window = std::make_unique<MainWindow>(store_);
    window->set_default_size(kMinimumWidth, kMinimumHeight);
    window->present();
    settle();
    windows_.push_back({std::move(window), {}});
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

  // Focuses a window's search field with its cursor at the end, where typing goes.
  Gtk::Entry& focusSearch(SessionWindow& target) {
    Gtk::Entry& field = target.window->rootView().searchField();
    if (typingIn_ != target.window.get()) {
      person_.click(field);
      person_.press("End");
      typingIn_ = target.window.get();
    }
    return field;
  }

  std::string randomAscii(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(' ' + below('~' - ' ' + 1));
    return text;
  }

  std::string randomTricky(std::size_t pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces; ++i) {
      text += chance(500) ? tricky()[below(tricky().size())] : randomAscii(1 + below(3));
    }
    return text;
  }

  std::string sizedText(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += randomTricky(1);
    return text;
  }

  void paste(SessionWindow& target, const std::string& text) {
    Gtk::Entry& field = focusSearch(target);
    person_.paste(field, text);
    target.expected.search += text;
  }

  // A pasted text of tens of kilobytes stays for one more random action, then is cleared: GTK's
  // entry lays out its whole text on every keystroke, so long texts make every later action slow.
  void pasteLong(std::size_t bytes) {
    SessionWindow& target = anyWindow();
    paste(target, sizedText(bytes));
    act(nextAction());
    clear(target);
  }

  void clear(SessionWindow& target) {
    focusSearch(target);
    person_.press("a", true);
    person_.press("BackSpace");
    target.expected.search.clear();
  }

  // Deleting goes one character back; GTK decides how much a character is.
  void backspace(SessionWindow& target) {
    focusSearch(target);
    const Glib::ustring before = target.window->rootView().searchField().get_text();
    person_.press("BackSpace");
    const Glib::ustring after = target.window->rootView().searchField().get_text();
    if (before.empty()) {
      EXPECT_EQ(after, before);
    } else {
      EXPECT_LT(after.bytes(), before.bytes());
      EXPECT_EQ(before.raw().compare(0, after.bytes(), after.raw()), 0)
          << "backspace at the end changed more than the end";
    }
    target.expected.search = after;
  }

  std::vector<ProductApp> appsOfSize(std::size_t count) {
    if (count == seedCatalogue().size()) return seedCatalogue();
    std::vector<ProductApp> apps;
    apps.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      apps.emplace_back("Product " + std::to_string(i) + randomTricky(1), randomTricky(2), "1.0",
                        chance(500) ? "Active" : "Development",
                        std::vector<std::string>{"Linux", "KavOS"}, "N/A", "Local");
    }
    return apps;
  }

  std::vector<SecurityEvent> eventsOfSize(std::size_t count) {
    std::vector<SecurityEvent> events;
    events.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      events.emplace_back(SecurityEvent::Time{}, "Velmora", SecurityEvent::Severity::info,
                          "Event " + std::to_string(i), "Local");
    }
    return events;
  }

  // Arrays of 100,000 come only in large bursts; the rest are empty, one, or the catalogue.
  std::size_t smallArraySize() {
    constexpr std::size_t sizes[] = {0, 1, 20};
    return sizes[below(std::size(sizes))];
  }

  // A 100,000-entry array in the store for one random action, then a small one again: screens
  // that list every entry are slow to build at that size, so the bursts are few.
  void largeBurst() {
    const bool apps = chance(500);
    if (apps) {
      store_.apps = appsOfSize(kLargeArray);
    } else {
      store_.securityEvents = eventsOfSize(kLargeArray);
    }
    settle();
    act(nextAction());
    if (apps) {
      store_.apps = appsOfSize(smallArraySize());
    } else {
      store_.securityEvents = eventsOfSize(smallArraySize());
    }
    settle();
  }

  void resize(bool extreme) {
    SessionWindow& target = anyWindow();
    if (extreme) {
      const bool large = chance(500);
      person_.resize(*target.window, large ? kLargestWidth : kMinimumWidth,
                     large ? kLargestHeight : kMinimumHeight);
    } else {
      const auto width = static_cast<int>(kMinimumWidth + below(kLargestWidth - kMinimumWidth + 1));
      const auto height =
          static_cast<int>(kMinimumHeight + below(kLargestHeight - kMinimumHeight + 1));
      person_.resize(*target.window, width, height);
    }
  }

  Action nextAction() {
    if (chance(kLargePastePerMille)) return Action::pasteLarge;
    int total = 0;
    for (const Weighted& entry : kMix) total += entry.weight;
    auto pick = static_cast<int>(below(static_cast<std::size_t>(total)));
    for (const Weighted& entry : kMix) {
      if (pick < entry.weight) return entry.action;
      pick -= entry.weight;
    }
    return Action::clickRow;
  }

  void act(Action action) {
    switch (action) {
      case Action::clickRow: {
        SessionWindow& target = anyWindow();
        const Section section = Section::allCases()[below(Section::allCases().size())];
        person_.click(target.window->rootView().sidebarRow(section));
        target.expected.selected = section;
        // The row now has the keyboard.
        typingIn_ = nullptr;
        break;
      }
      case Action::type: {
        SessionWindow& target = anyWindow();
        focusSearch(target);
        const std::string text = randomAscii(1 + below(6));
        person_.type(text);
        target.expected.search += text;
        break;
      }
      case Action::backspace:
        backspace(anyWindow());
        break;
      case Action::clear:
        clear(anyWindow());
        break;
      case Action::pasteTricky:
        paste(anyWindow(), randomTricky(1 + below(8)));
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
        store_.apps = appsOfSize(smallArraySize());
        settle();
        break;
      case Action::assignEvents:
        store_.securityEvents = eventsOfSize(smallArraySize());
        settle();
        break;
      case Action::openWindow:
        if (windows_.size() < kMostWindows) openWindow();
        break;
      case Action::closeWindow:
        if (windows_.size() > 1) closeWindow(below(windows_.size()));
        break;
    }
  }

  // `actions` random actions, `bursts` of them large bursts at random points.
  void run(long actions, long bursts) {
    std::vector<long> burstAt;
    for (long i = 0; i < bursts; ++i) {
      burstAt.push_back(1 + static_cast<long>(below(static_cast<std::size_t>(actions))));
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

  // A state to measure memory in: one window on the seeded store, as at start-up.
  void backToStart() {
    while (windows_.size() > 1) closeWindow(windows_.size() - 1);
    store_.apps = seedCatalogue();
    store_.securityEvents = seedSecurityEvents(SecurityEvent::Time{});
    SessionWindow& only = windows_.front();
    clear(only);
    person_.click(only.window->rootView().sidebarRow(Section::command));
    only.expected.selected = Section::command;
    typingIn_ = nullptr;
    person_.resize(*only.window, kMinimumWidth, kMinimumHeight);
    settle();
  }

  void expectWindowsShowTheirState() {
    for (std::size_t w = 0; w < windows_.size(); ++w) {
      SCOPED_TRACE("window " + std::to_string(w));
      expectShows(*windows_[w].window, windows_[w].expected);
    }
  }

  void expectShows(MainWindow& window, const Expected& expected) {
    RootView& root = window.rootView();
    const std::string title(expected.selected.rawValue());
    EXPECT_EQ(root.selected(), expected.selected);
    EXPECT_EQ(root.title().get_text().raw(), title);
    EXPECT_EQ(root.path().get_text().raw(), "Velmora / " + title);
    for (Section section : Section::allCases()) {
      EXPECT_EQ(root.sidebarRow(section).has_css_class("vm-selected"),
                section == expected.selected);
    }
    EXPECT_TRUE(root.searchField().get_text() == expected.search)
        << "the field shows " << root.searchField().get_text().bytes() << " bytes, "
        << expected.search.bytes() << " expected";
    EXPECT_TRUE(root.search() == expected.search);
    expectScreen(root.screen(), expected);
  }

  void expectScreen(Gtk::Widget* screen, const Expected& expected) {
    ASSERT_NE(screen, nullptr);
    switch (expected.selected.value()) {
      case Section::command:
        EXPECT_NE(dynamic_cast<CommandDashboard*>(screen), nullptr);
        break;
      case Section::apps: {
        auto* applications = dynamic_cast<ApplicationsView*>(screen);
        ASSERT_NE(applications, nullptr);
        const std::vector<ProductApp>& apps = store_.apps.get();
        const std::vector<std::size_t> kept =
            filteredIndices(apps, expected.search.raw(), currentTextLocale());
        const std::vector<ProductApp> shown = applications->filtered();
        ASSERT_EQ(shown.size(), kept.size()) << "the grid shows another filter's products";
        for (std::size_t i = 0; i < kept.size(); ++i) {
          ASSERT_EQ(shown[i].id(), apps[kept[i]].id()) << "tile " << i;
        }
        break;
      }
      case Section::revenue:
        EXPECT_NE(dynamic_cast<EmptyState*>(screen), nullptr);
        break;
      case Section::security:
        EXPECT_NE(dynamic_cast<SecurityView*>(screen), nullptr);
        break;
      case Section::releases:
        EXPECT_NE(dynamic_cast<ReleasesView*>(screen), nullptr);
        break;
      case Section::systems:
        EXPECT_NE(dynamic_cast<SystemsView*>(screen), nullptr);
        break;
      case Section::settings:
        EXPECT_NE(dynamic_cast<SettingsView*>(screen), nullptr);
        break;
    }
  }

  // Every kind of action once, so the warm-up has loaded what the session will use.
  void everyActionOnce() {
    for (const Weighted& entry : kMix) act(entry.action);
    act(Action::pasteLarge);
  }

  VelmoraStore store_;
  std::vector<SessionWindow> windows_;
  Person person_;
  std::mt19937_64 random_;
  std::uint64_t seed_ = kDefaultSeed;
  // The window whose search field has the keyboard with its cursor at the end, if any.
  MainWindow* typingIn_ = nullptr;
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
