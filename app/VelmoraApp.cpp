#include "app/VelmoraApp.h"

#include <glib/gi18n.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "app/AccessibilityBus.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/RunningInstance.h"
#include "app/Startup.h"
#include "app/WindowIcon.h"
#include "theme/DarkVariant.h"
#include "theme/Theme.h"

namespace velmora {
namespace {

// The app's own commands; the window's, and GTK's own (every window has "window.close"), have
// their handlers elsewhere and take their keys from the same table.
constexpr std::string_view windowScope = "win.";

struct AppCommand {
  std::string_view name;
  void (VelmoraApp::*activate)();
};

constexpr const char* appId = "app.velmora.Velmora";

// Long enough for a running instance that is busy for a moment, short enough that the person
// who launched the app again soon sees a window.
constexpr std::chrono::seconds runningInstancePatience{2};

// A working accessibility bus answers a connection at once; a busy machine may keep it a moment.
constexpr std::chrono::seconds accessibilityBusPatience{2};

}  // namespace

Glib::RefPtr<VelmoraApp> VelmoraApp::create() {
  // Before GTK starts, as the application is made, so that its theme is loaded once, dark.
  theme::preferDarkFromTheStart();
  // GTK would wait for ever on an accessibility bus that takes its connection and never answers,
  // before the first frame: the window opens without the bus instead, since no screen reader
  // could reach the app over it anyway.
  if (!accessibilityBusAnswers(accessibilityBusPatience)) {
    std::fprintf(stderr, "%s\n",
                 _("The accessibility bus does not answer; opening a window that screen readers "
                   "cannot read"));
    runWithoutAccessibilityBus();
  }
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
  // GTK's own start-up adds the resource's icon folder to the icon theme, and from GTK 4.17 on
  // looks into it at once: registered later, every symbol would draw as a missing image.
  theme::registerResource();
  Gtk::Application::on_startup();
  store_ = std::make_unique<VelmoraStore>();
  startup::prepareLook();
  installCommands();
}

void VelmoraApp::installCommands() {
  static constexpr AppCommand appCommands[] = {
      {"new-window", &VelmoraApp::newWindow},
      {"quit", &VelmoraApp::quitAll},
  };
  for (const AppCommand& command : appCommands) {
    add_action(std::string(command.name), sigc::mem_fun(*this, command.activate));
  }
  // The window's own commands take their keys from the window itself.
  for (const Command& command : commands()) {
    if (command.action.empty() || command.action.starts_with(windowScope)) continue;
    std::vector<Glib::ustring> accelerators;
    std::istringstream words(command.accelerators);
    for (std::string accelerator; words >> accelerator;) accelerators.emplace_back(accelerator);
    set_accels_for_action(command.action, accelerators);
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
