#include "app/VelmoraApp.h"

int main() {
  // The app takes no command-line options of its own.
  return velmora::VelmoraApp::create()->run();
}
