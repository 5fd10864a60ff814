// The application as the platform starts it, in a process of its own: GTK must not have started
// before the application is made, so this cannot share the widget tests' process.
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/label.h>
#include <gtkmm/settings.h>
#include <gtkmm/window.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/VelmoraApp.h"
#include "theme/DarkVariant.h"

namespace velmora {
namespace {

constexpr const char* appId = "app.velmora.Velmora";
// Past this the application is ended and whatever was not seen fails.
constexpr unsigned giveUpMilliseconds = 20'000;

struct Seen {
  bool painted = false;
  bool mapped = false;
  std::chrono::steady_clock::time_point paintedAt;
  bool prefersDark = false;
  // The text colour GTK's own theme gives a plain label in a plain window.
  std::optional<Gdk::RGBA> themeText;
  std::string iconAtFirstFrame;
  std::string iconAfter;
  std::string defaultIconAfter;
};

std::string text(const char* maybe) {
  return maybe ? maybe : "";
}

struct Watch {
  Glib::RefPtr<VelmoraApp> app;
  Gtk::Window* window = nullptr;
  Seen seen;
};

void painted(GdkFrameClock*, Watch* watch) {
  Seen& seen = watch->seen;
  if (seen.painted) return;
  seen.painted = true;
  seen.paintedAt = std::chrono::steady_clock::now();
  seen.mapped = watch->window->get_mapped();
  seen.prefersDark = theme::prefersDark(Gtk::Settings::get_default());
  Gtk::Window plain;
  Gtk::Label label("plain");
  plain.set_child(label);
  seen.themeText = label.get_style_context()->get_color();
  seen.iconAtFirstFrame = text(gtk_window_get_icon_name(watch->window->gobj()));
  // After whatever waits for the frame.
  Glib::signal_idle().connect_once(
      [watch] {
        watch->seen.iconAfter = text(gtk_window_get_icon_name(watch->window->gobj()));
        watch->seen.defaultIconAfter = text(gtk_window_get_default_icon_name());
        watch->app->quit();
      },
      Glib::PRIORITY_LOW);
}

// What the first window shows at its first frame, and just after it.
void watchFirstFrame(Watch& watch) {
  watch.app->signal_window_added().connect([&watch](Gtk::Window* window) {
    watch.window = window;
    window->signal_realize().connect([&watch, window] {
      g_signal_connect(gtk_widget_get_frame_clock(GTK_WIDGET(window->gobj())), "after-paint",
                       G_CALLBACK(painted), &watch);
    });
  });
}

// Makes the application and runs it as the platform starts it, until just after its first frame
// or the time allowed; gives its exit status.
int runToFirstFrame(Watch& watch) {
  watch.app = VelmoraApp::create();
  watchFirstFrame(watch);
  Glib::signal_timeout().connect_once([&watch] { watch.app->quit(); }, giveUpMilliseconds);
  char name[] = "velmora";
  char* argv[] = {name, nullptr};
  return watch.app->run(1, argv);
}

TEST(AppStartup, FirstFrameIsDarkAndTheIconFollowsIt) {
  Watch watch;
  EXPECT_EQ(runToFirstFrame(watch), 0);
  const Seen& seen = watch.seen;

  ASSERT_TRUE(seen.painted) << "no frame within the time allowed";
  EXPECT_TRUE(seen.prefersDark);
  ASSERT_TRUE(seen.themeText.has_value());
  // The dark variant writes light on dark; the light one dark on light.
  const double lightness =
      (seen.themeText->get_red() + seen.themeText->get_green() + seen.themeText->get_blue()) / 3;
  EXPECT_GT(lightness, 0.5) << "GTK's own theme is not its dark variant";
  EXPECT_EQ(seen.iconAtFirstFrame, "") << "the icon is looked up only after the first frame";
  EXPECT_EQ(seen.iconAfter, appId);
  EXPECT_EQ(seen.defaultIconAfter, appId) << "later windows start with the icon";
}

// An accessibility bus the app cannot use: a socket that takes every connection and never
// answers, as a hung bus does, or an address where nothing listens.
class BrokenBus {
 public:
  enum Kind { silent, absent };

  explicit BrokenBus(Kind kind) {
    char* folder = g_dir_make_tmp("velmora-bus-XXXXXX", nullptr);
    folder_ = folder;
    g_free(folder);
    path_ = folder_ + "/bus";
    if (kind == absent) return;
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    std::strncpy(name.sun_path, path_.c_str(), sizeof name.sun_path - 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    bind(listener_, reinterpret_cast<sockaddr*>(&name), sizeof name);
    listen(listener_, SOMAXCONN);
    taker_ = std::thread([this] {
      for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        taken_.push_back(connection);
      }
    });
  }
  ~BrokenBus() {
    if (listener_ >= 0) {
      // Wakes the taker from its wait for the next connection.
      shutdown(listener_, SHUT_RDWR);
      taker_.join();
      for (int connection : taken_) close(connection);
      close(listener_);
      unlink(path_.c_str());
    }
    rmdir(folder_.c_str());
  }
  BrokenBus(const BrokenBus&) = delete;
  BrokenBus& operator=(const BrokenBus&) = delete;

  std::string address() const { return "unix:path=" + path_; }

 private:
  std::string folder_;
  std::string path_;
  int listener_ = -1;
  std::thread taker_;
  std::vector<int> taken_;
};

// Ends the process, failing, if the main thread is still held once the application should have
// given up: GTK holding it never lets the application's own time limit run.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds limit)
      : thread_([this, limit] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
            std::fprintf(stderr, "the main thread is still held after %lld ms\n",
                         static_cast<long long>(limit.count()));
            std::_Exit(EXIT_FAILURE);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// The app's patience with the bus, and a sanitized start-up on a busy machine.
constexpr std::chrono::seconds drawnWithin{8};

class BrokenBusTest : public ::testing::TestWithParam<BrokenBus::Kind> {};

TEST_P(BrokenBusTest, TheWindowIsStillDrawnWithinSeconds) {
  const BrokenBus bus(GetParam());
  setenv("AT_SPI_BUS_ADDRESS", bus.address().c_str(), 1);
  // GTK's own complaint about a bus is a critical; here it fails the test.
  g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL));
  const Watchdog watchdog{std::chrono::milliseconds(giveUpMilliseconds)};

  const auto started = std::chrono::steady_clock::now();
  Watch watch;
  EXPECT_EQ(runToFirstFrame(watch), 0);

  ASSERT_TRUE(watch.seen.painted) << "no frame within the time allowed";
  EXPECT_TRUE(watch.seen.mapped);
  EXPECT_LT(watch.seen.paintedAt - started, drawnWithin);
}

INSTANTIATE_TEST_SUITE_P(AppStartup, BrokenBusTest,
                         ::testing::Values(BrokenBus::silent, BrokenBus::absent),
                         [](const ::testing::TestParamInfo<BrokenBus::Kind>& info) {
                           return info.param == BrokenBus::silent ? "Silent" : "Absent";
                         });

}  // namespace
}  // namespace velmora
