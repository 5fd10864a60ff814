// The start-up tests start the application as the platform starts it, on the display they are
// given, drawn by cairo over X11.
#include <gtest/gtest.h>

#include <cstdlib>

// GTK keeps its caches alive on purpose until the process ends; the other sanitizer checks stay on.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("GSK_RENDERER", "cairo", 0);
  setenv("GDK_BACKEND", "x11", 1);
  return RUN_ALL_TESTS();
}
