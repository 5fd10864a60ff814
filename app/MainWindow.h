#pragma once

#include <gtkmm/applicationwindow.h>

#include "app/RootView.h"

namespace velmora {

// One window of the app: no title bar of its own, dark, on black, never smaller than its root
// view's minimum. Each window has its own root view; all share the one store.
class MainWindow : public Gtk::ApplicationWindow {
 public:
  explicit MainWindow(VelmoraStore& store);
  ~MainWindow() override;

  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  RootView& rootView() { return root_; }

 private:
  // The window's own commands; the application gives them their keys.
  void installCommands();
  // Shows the Keyboard Shortcuts window, building it first if it is not open: a window that is
  // never asked for costs nothing, and a closed one is let go.
  void showShortcuts();
  // Stops following the Keyboard Shortcuts window and returns it, if one is open.
  GtkWindow* forgetShortcuts();
  // Once the window has shown its first frame, lays out its other screens ahead while the main
  // loop has nothing else to do.
  void prepareScreensAfterFirstFrame();

  GtkWindow* shortcuts_ = nullptr;
  sigc::connection preparing_;

  RootView root_;
};

}  // namespace velmora
