// The app's real window on a made-up catalogue of any size and a feed of three events at fixed
// times, for the screen reader tests: the app itself reads only its built-in catalogue and a feed
// of one event stamped with the time it starts.
//   velmora-catalogue-window PRODUCTS
#include <glibmm/main.h>
#include <glibmm/miscutils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Startup.h"
#include "bench/SyntheticCatalogue.h"
#include "support/AppWindow.h"
#include "theme/DarkVariant.h"

namespace {

using velmora::SecurityEvent;

SecurityEvent::Time utc(std::chrono::sys_days day, std::chrono::minutes time) {
  return SecurityEvent::Time(day + time);
}

// test_orca_lists.py expects these texts, in this order. The days and times tell apart a locale's
// order of day and month and its 12 and 24 hour clocks.
std::vector<SecurityEvent> fixedFeed() {
  using namespace std::chrono;
  std::vector<SecurityEvent> feed;
  feed.emplace_back(utc(2026y / March / 14, 15h + 7min), "Nubo", SecurityEvent::Severity::high,
                    "Sign-in from a new device", "Local");
  feed.emplace_back(utc(2026y / March / 14, 9h + 41min), "Corvel", SecurityEvent::Severity::medium,
                    "Certificate expires in 7 days", "Local");
  feed.emplace_back(utc(2026y / February / 28, 23h + 55min), "Zub",
                    SecurityEvent::Severity::critical, "Signing key found in a public file",
                    "Local");
  return feed;
}

}  // namespace

int main(int argc, char** argv) {
  const long products = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (products <= 0) {
    std::fprintf(stderr, "usage: velmora-catalogue-window PRODUCTS\n");
    return 2;
  }
  // Screen readers name an app by its program name, which only Gtk::Application sets.
  g_set_prgname(Glib::path_get_basename(argv[0]).c_str());
  // As the app does, so the window looks as it does there.
  velmora::theme::preferDarkFromTheStart();
  if (!velmora::startup::startToolkit()) return 1;

  velmora::VelmoraStore store;
  store.apps = velmora::bench::syntheticCatalogue(static_cast<std::size_t>(products));
  store.securityEvents = fixedFeed();
  auto window = velmora::support::openWindow(store);
  auto loop = Glib::MainLoop::create();
  window->signal_hide().connect([&] { loop->quit(); });
  loop->run();
  return 0;
}
