/*
 * Builds a MainWindow, sizes it before presenting it, and hands its ownership to the caller.
 */
#include "support/AppWindow.h"

namespace velmora::support {

std::unique_ptr<MainWindow> openWindow(VelmoraStore& store, int width, int height) {
  auto window = std::make_unique<MainWindow>(store);
  window->set_default_size(width, height);
  window->present();
  return window;
}

}  // namespace velmora::support
