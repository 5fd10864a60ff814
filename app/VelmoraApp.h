#pragma once

#include <gtkmm/application.h>

#include <memory>

#include "model/VelmoraStore.h"

namespace velmora {

class MainWindow;

// The application: it builds the one store when the platform starts it and opens the first
// window. A second launch activates the running instance, which brings its window forward, so
// there is still one store; only when that instance does not answer does the launch run on its
// own, with its own store. Its only commands are the platform's standard ones.
class VelmoraApp : public Gtk::Application {
 public:
  static Glib::RefPtr<VelmoraApp> create();

  VelmoraStore& store() { return *store_; }
  // A new window with its own root view on the one store: what New Window does.
  MainWindow& openWindow();

 protected:
  explicit VelmoraApp(Gio::Application::Flags flags);
  void on_startup() override;
  void on_activate() override;

 private:
  void installCommands();
  void newWindow();
  void quitAll();

  std::unique_ptr<VelmoraStore> store_;
};

}  // namespace velmora
