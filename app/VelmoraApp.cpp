#include "app/VelmoraApp.h"

#include "app/MainWindow.h"
#include "screens/Theme.h"

namespace velmora {

Glib::RefPtr<VelmoraApp> VelmoraApp::create() {
  return Glib::make_refptr_for_instance(new VelmoraApp);
}

VelmoraApp::VelmoraApp() : Gtk::Application("app.velmora.Velmora") {}

void VelmoraApp::on_startup() {
  Gtk::Application::on_startup();
  store_ = std::make_unique<VelmoraStore>();
  theme::install();
}

void VelmoraApp::on_activate() {
  openWindow().present();
}

MainWindow& VelmoraApp::openWindow() {
  auto* window = new MainWindow(*store_);
  add_window(*window);
  // The application holds each window until it closes; then the window is freed.
  window->signal_hide().connect([window] { delete window; }, true);
  return *window;
}

}  // namespace velmora
