#pragma once

#include <chrono>

namespace velmora {

// Whether GTK can reach the accessibility bus the environment names (AT_SPI_BUS_ADDRESS): true
// when none is named, GTK then asking the desktop, and when that bus answers a connection within
// `patience`. A bus that takes the connection and never answers, as a hung one does, would hold
// GTK 4.8 for ever as it maps the first window, before it draws it: it connects on the main
// thread, with no time limit. One that refuses, GTK meets with a critical.
bool accessibilityBusAnswers(std::chrono::milliseconds patience);

// Keeps GTK off the accessibility bus, so no screen reader can read the app. Before GTK makes the
// first window.
void runWithoutAccessibilityBus();

}  // namespace velmora
