#include "app/VelmoraApp.h"

#include <glib/gi18n.h>

#include <chrono>
#include <cstdio>
#include <string_view>

#include "app/MainWindow.h"
#include "app/RunningInstance.h"
#include "app/Startup.h"
#include "app/WindowIcon.h"
#include "theme/DarkVariant.h"

namespace velmora {
namespace {

// One of the platform's standard commands. An action of GTK's own (every window has
// "window.close") has no handler here: the app only gives it its key.
struct Command {
  std::string_view action;
  const char* accelerator;
  void (VelmoraApp::*activate)();
};

constexpr std::string_view appScope = "app.";

constexpr const char* appId = "app.velmora.Velmora";

// Long enough for a running instance that is busy for a moment, short enough that the person
// who launched the app again soon sees a window.
constexpr std::chrono::seconds runningInstancePatience{2};

}  // namespace

Glib::RefPtr<VelmoraApp> VelmoraApp::create() {
  // Before GTK starts, as the application is made, so that its theme is loaded once, dark.
  theme::preferDarkFromTheStart();
  // A running instance that does not answer would keep this launch waiting, then leave it with
  // no window at all: this one runs on its own instead, with a store of its own.
  if (runningInstanceIsStuck(appId, runningInstancePatience)) {
    std::fprintf(stderr, "%s\n",
                 _("Velmora is already running but does not answer; opening a window of its own"));
    return Glib::make_refptr_for_instance(new VelmoraApp(Gio::Application::Flags::NON_UNIQUE));
  }
  return Glib::make_refptr_for_instance(new VelmoraApp(Gio::Application::Flags::DEFAULT_FLAGS));
}

VelmoraApp::VelmoraApp(Gio::Application::Flags flags) : Gtk::Application(appId, flags) {}

void VelmoraApp::on_startup() {
  Gtk::Application::on_startup();
  store_ = std::make_unique<VelmoraStore>();
  startup::prepareLook();
  installCommands();
}

void VelmoraApp::installCommands() {
  static constexpr Command commands[] = {
      {"app.new-window", "<Control>n", &VelmoraApp::newWindow},
      {"window.close", "<Control>w", nullptr},
      {"app.quit", "<Control>q", &VelmoraApp::quitAll},
  };
  for (const Command& command : commands) {
    if (command.activate) {
      const std::string_view name = command.action.substr(appScope.size());
      add_action(std::string(name), sigc::mem_fun(*this, command.activate));
    }
    set_accels_for_action(std::string(command.action), {command.accelerator});
  }
}

void VelmoraApp::on_activate() {
  // Launching the app again while it runs brings its window forward.
  if (Gtk::Window* window = get_active_window()) {
    window->present();
    return;
  }
  openWindow().present();
}

void VelmoraApp::newWindow() {
  openWindow().present();
}

void VelmoraApp::quitAll() {
  // Closing every window frees each one; the last to go ends the application, as it would if
  // the person closed them one by one.
  for (Gtk::Window* window : get_windows()) window->close();
}

MainWindow& VelmoraApp::openWindow() {
  auto* window = new MainWindow(*store_);
  setIconAfterFirstFrame(*window, get_id());
  add_window(*window);
  // The application holds each window until it closes; then the window is freed.
  window->signal_hide().connect([window] { delete window; }, true);
  return *window;
}

}  // namespace velmora
