// Widget tests run real windows on the display they are given (Xvfb in CI).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include "screens/Theme.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as the build does, needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!gtk_init_check()) {
    fprintf(stderr, "widget tests need a display; run them under xvfb-run\n");
    return 1;
  }
  Gtk::init_gtkmm_internals();
  velmora::theme::install();
  return RUN_ALL_TESTS();
}
