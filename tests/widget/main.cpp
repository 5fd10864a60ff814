// Widget tests run real windows on the display they are given (Xvfb in CI).
#include <glib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/Startup.h"

// GTK keeps its caches (fonts, icons, style) alive on purpose until the process ends, so leak
// detection would report them; the other sanitizer checks stay on.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as the build does, needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // The cairo renderer: GL on a software rasteriser is several times slower to a frame.
  setenv("GSK_RENDERER", "cairo", 0);
  setenv("GDK_BACKEND", "x11", 1);
  // Any GTK critical fails the test that caused it.
  g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_FATAL_MASK | G_LOG_LEVEL_CRITICAL));
  if (!velmora::startup::startToolkit()) {
    std::fprintf(stderr, "widget tests need a display; run them under xvfb-run\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
