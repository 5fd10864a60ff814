#pragma once

#include <gtkmm/application.h>

#include <memory>

#include "model/VelmoraStore.h"

namespace velmora {

class MainWindow;

// The application: it builds the one store when the platform starts it, and opens a window for
// each activation. A second launch activates the running instance, so there is still one store.
class VelmoraApp : public Gtk::Application {
 public:
  static Glib::RefPtr<VelmoraApp> create();

  VelmoraStore& store() { return *store_; }
  MainWindow& openWindow();

 protected:
  VelmoraApp();
  void on_startup() override;
  void on_activate() override;

 private:
  std::unique_ptr<VelmoraStore> store_;
};

}  // namespace velmora
