#include "app/VelmoraApp.h"

#include <string_view>

#include "app/MainWindow.h"
#include "app/WindowIcon.h"
#include "theme/DarkVariant.h"
#include "theme/Theme.h"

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

}  // namespace

Glib::RefPtr<VelmoraApp> VelmoraApp::create() {
  // Before GTK starts, as the application is made, so that its theme is loaded once, dark.
  theme::preferDarkFromTheStart();
  return Glib::make_refptr_for_instance(new VelmoraApp);
}

VelmoraApp::VelmoraApp() : Gtk::Application("app.velmora.Velmora") {}

void VelmoraApp::on_startup() {
  Gtk::Application::on_startup();
  store_ = std::make_unique<VelmoraStore>();
  theme::install();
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
