#include "bench/ProbeDrive.h"

#include <gtk/gtk.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/scrolledwindow.h>

#include <string>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "bench/ProbeReport.h"
#include "bench/ProcessMemory.h"
#include "bench/SyntheticCatalogue.h"
#include "support/AppWindow.h"
#include "support/FrameWatch.h"
#include "support/RoundTrips.h"
#include "support/Settle.h"
#include "support/XInput.h"
#include "theme/Theme.h"

namespace velmora::bench {
namespace {

// Long enough for the frame clock to go idle, so a measurement never waits for the previous
// frame's slot.
constexpr int restMilliseconds = 60;
constexpr std::size_t seedSize = 20;
constexpr std::size_t pastedSize = std::size_t{1} << 20;

double millisecondsSince(std::int64_t start, std::int64_t end) {
  return static_cast<double>(end - start) / 1000.0;
}

void useCatalogue(VelmoraStore& store, std::size_t size) {
  store.apps = size == seedSize ? seedCatalogue() : syntheticCatalogue(size);
  support::pause(restMilliseconds);
}

std::unique_ptr<MainWindow> openWindow(VelmoraStore& store) {
  auto window = support::openWindow(store);
  support::pause(restMilliseconds * 4);
  return window;
}

class Driver {
 public:
  explicit Driver(MainWindow& window)
      : window_(window), root_(window.rootView()), watch_(window), roundTrips_(window) {}

  // A click on a section's sidebar row, timed from the button's release, when it acts, to the
  // frame that shows the section.
  void changeSection(Section section, const std::string& series) {
    if (root_.selected() == section) return;
    support::pointTo(root_.sidebar().row(section));
    support::pressButton();
    support::pause(restMilliseconds);
    const long long before = roundTrips_.count();
    const std::int64_t start = g_get_monotonic_time();
    support::releaseButton();
    measure(series, start, [&] { return root_.selected() == section; });
    reportSample("round-trips/" + series, static_cast<double>(roundTrips_.count() - before));
  }

  // One key typed into the search field, timed to the frame that shows the new search.
  void typeKey(const std::string& keyName, const Glib::ustring& expected,
               const std::string& series) {
    const long long before = roundTrips_.count();
    const std::int64_t start = g_get_monotonic_time();
    support::strokeKey(keyName);
    measure(series, start, [&] { return root_.search().raw() == expected.raw(); });
    reportSample("round-trips/" + series, static_cast<double>(roundTrips_.count() - before));
  }

  // Types a word and takes it back, key by key.
  void typeAndErase(const std::string& word, const std::string& series) {
    const Glib::ustring before = root_.search();
    Glib::ustring typed = before;
    for (char letter : word) {
      typed += letter;
      typeKey(std::string(1, letter), typed, series);
    }
    while (typed.size() > before.size()) {
      typed.resize(typed.size() - 1);
      typeKey("BackSpace", typed, series);
    }
  }

  // Takes back the last character and types another: a full field takes no more.
  void eraseAndRetype(char letter, const std::string& series) {
    Glib::ustring typed = root_.search();
    typed.resize(typed.size() - 1);
    typeKey("BackSpace", typed, series);
    typed += letter;
    typeKey(std::string(1, letter), typed, series);
  }

  void focusSearch() {
    support::pointTo(root_.topBar().searchField());
    support::pressButton();
    support::releaseButton();
    support::pause(restMilliseconds);
  }

  // Puts a text in the search field at once, as a paste does. The field keeps its first
  // characters, as many as its maximum length allows.
  void paste(const std::string& text, const std::string& series) {
    const std::int64_t start = g_get_monotonic_time();
    Gtk::Entry& field = root_.topBar().searchField();
    field.set_text(text);
    field.set_position(-1);
    measure(series, start, [&] { return root_.search().raw() == field.get_text().raw(); });
  }

  // Scrolls the shown screen from top to bottom a screenful per frame, as a fast fling does, or
  // in `maximumFrames` equal steps where that is further; every frame shows rows it has not
  // shown before. Reports how long each frame took.
  void scrollToBottom(int maximumFrames, const std::string& series) {
    auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(root_.screen());
    if (!scroll) return;
    auto adjustment = scroll->get_vadjustment();
    bool atBottom = false;
    int frames = 0;
    watch_.startRecording();
    // The grid learns its true height as it lays out rows, so the bottom is read every frame.
    const guint tick = window_.add_tick_callback([&](const Glib::RefPtr<Gdk::FrameClock>&) {
      const double bottom = adjustment->get_upper() - adjustment->get_page_size();
      atBottom = adjustment->get_value() >= bottom;
      const double step = std::max(adjustment->get_page_size(), bottom / maximumFrames);
      adjustment->set_value(std::min(bottom, adjustment->get_value() + step));
      ++frames;
      return true;
    });
    // The grid's estimate of its height grows as it goes; twice the steps reach any bottom.
    while (!atBottom && frames < 2 * maximumFrames) g_main_context_iteration(nullptr, true);
    window_.remove_tick_callback(tick);
    for (std::int64_t duration : watch_.stopRecording()) {
      reportSample(series, static_cast<double>(duration) / 1000.0);
    }
    reportValue("scroll-reached-bottom", atBottom ? 1 : 0);
    support::pause(restMilliseconds);
  }

  // Scrolls the shown screen from the top by one wheel notch a frame, as a person reading down a
  // list does. Reports how long each frame took.
  void scrollByWheel(int notches, const std::string& series) {
    auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(root_.screen());
    if (!scroll) return;
    scroll->get_vadjustment()->set_value(0);
    support::pointTo(*scroll);
    support::pause(restMilliseconds);
    int sent = 0;
    watch_.startRecording();
    // A notch sent as a frame begins is handled before the next one: each frame scrolls once.
    const guint tick = window_.add_tick_callback([&](const Glib::RefPtr<Gdk::FrameClock>&) {
      if (sent < notches) {
        support::turnWheel(1);
        ++sent;
      }
      return true;
    });
    while (sent < notches) g_main_context_iteration(nullptr, true);
    window_.remove_tick_callback(tick);
    // The last notch's frame.
    support::pause(restMilliseconds);
    for (std::int64_t duration : watch_.stopRecording()) {
      reportSample(series, static_cast<double>(duration) / 1000.0);
    }
    reportValue("wheel-scrolled-px",
                static_cast<long long>(scroll->get_vadjustment()->get_value()));
  }

 private:
  void measure(const std::string& series, std::int64_t start, const std::function<bool()>& ready) {
    if (const auto painted = watch_.nextFrameWhere(ready)) {
      reportSample(series, millisecondsSince(start, *painted));
      // Of which the frame itself, from its start to its paint: the rest is handling the input
      // and waiting for the frame clock.
      reportSample("in-frame/" + series, millisecondsSince(watch_.lastFrameBegan(), *painted));
    } else {
      reportValue("missed-frame " + series, 1);
    }
    support::pause(restMilliseconds);
  }

  MainWindow& window_;
  RootView& root_;
  support::FrameWatch watch_;
  // Every request that waits for the server's answer, from the input's arrival to the rest
  // after its frame.
  support::RoundTrips roundTrips_;
};

std::string repeatedTo(std::size_t size, const std::string& piece) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  return text;
}

void keystrokes(Driver& driver, VelmoraStore& store, const DriveOptions& options) {
  for (std::size_t size : {seedSize, std::size_t{10'000}, std::size_t{100'000}}) {
    if (size > options.largest) continue;
    useCatalogue(store, size);
    driver.changeSection(Section::apps, "warm-up");
    driver.focusSearch();
    for (int round = 0; round < options.rounds; ++round) {
      driver.typeAndErase("vel", "keystroke/" + std::to_string(size));
    }
  }
}

void pastedSearches(Driver& driver, const DriveOptions& options) {
  const std::string size = std::to_string(options.largest);
  for (const auto& [kind, piece] : {std::pair{"ascii", std::string("velmora ")},
                                    std::pair{"accented", std::string("v\u00e9lmor\u00e0 ")}}) {
    const std::string series = std::string("pasted-1MiB-") + kind + "/" + size;
    driver.paste(repeatedTo(pastedSize, piece), "paste/" + series);
    for (int round = 0; round < options.rounds; ++round) {
      driver.eraseAndRetype('a', "keystroke/" + series);
    }
    driver.paste("", "clear/" + series);
  }
}

// Each round opens a window of its own and goes round the sections: the first time round is
// each section's first visit in that window, every later time its later visits. A window opens
// on Command, so Command's visits are all later ones. A first visit needs a new window and a
// later one does not: going round more than twice gives the later visits more samples cheaply.
constexpr int timesRound = 3;

void sectionChanges(VelmoraStore& store, const DriveOptions& options) {
  for (std::size_t size : {seedSize, std::size_t{100'000}}) {
    if (size > options.largest) continue;
    useCatalogue(store, size);
    for (int round = 0; round < options.rounds; ++round) {
      auto window = openWindow(store);
      {
        Driver driver(*window);
        for (int time = 0; time < timesRound; ++time) {
          for (Section section : Section::allCases()) {
            const bool first = time == 0 && section != Section::command;
            driver.changeSection(section, std::string("section/") + (first ? "first" : "later") +
                                              "/" + std::to_string(size) + "/" +
                                              std::string(section.rawValue()));
          }
        }
        // Back where the window opened, so the next round starts alike.
        driver.changeSection(Section::command, "warm-up");
      }
      window.reset();
      support::pause(restMilliseconds);
    }
  }
}

}  // namespace

int probeDrivenWindow(const DriveOptions& options) {
  if (!startup::startToolkit()) return 1;
  VelmoraStore store;
  auto window = openWindow(store);
  reportValue("pss-driver-start-kib", proportionalSetKiB());
  {
    Driver driver(*window);
    keystrokes(driver, store, options);
    pastedSearches(driver, options);
    sectionChanges(store, options);
    driver.changeSection(Section::apps, "warm-up");
    const std::string largest = std::to_string(options.largest);
    driver.scrollToBottom(options.scrollFrames, "scroll-frame/jumps/" + largest);
    driver.scrollByWheel(options.scrollFrames, "scroll-frame/wheel/" + largest);
    reportValue("pss-driver-end-kib", proportionalSetKiB());
  }
  window.reset();
  return 0;
}

}  // namespace velmora::bench
