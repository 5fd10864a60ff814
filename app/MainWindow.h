#pragma once

#include <gtkmm/applicationwindow.h>

#include "app/RootView.h"

namespace velmora {

// One window of the app: no title bar of its own, dark, on black, never smaller than its root
// view's minimum. Each window has its own root view; all share the one store.
class MainWindow : public Gtk::ApplicationWindow {
 public:
  explicit MainWindow(VelmoraStore& store);

  RootView& rootView() { return root_; }

 private:
  // The window's own commands; the application gives them their keys.
  void installCommands();

  RootView root_;
};

}  // namespace velmora
