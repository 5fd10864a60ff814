#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include "screens/Views.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

struct Size {
  int width;
  int height;
};

// What a label asks for: its natural width, and its natural height at `width`.
Size wants(Gtk::Label& label, int width) {
  int minimum = 0, natural = 0, ignored = 0, height = 0;
  label.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
  label.measure(Gtk::Orientation::VERTICAL, width, minimum, height, ignored, ignored);
  return {natural, height};
}

using FittingLabelTest = WindowTest;

// A text laid out single-line when it fits must still look exactly like GTK's wrapping label:
// the same width asked for, and the same height at any width, wrapped or not.
TEST_F(FittingLabelTest, AsksForWhatAWrappingLabelAsksForAtEveryWidth) {
  const char* texts[] = {
      "Velmora", "Boxing & Fitness", "A name long enough to wrap at a tile's width",
      "Unbrokenwordwithoutanyspacesthatmustbreakbetweencharacters",
      "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"};
  const int widths[] = {40, 120, 210, 400};
  for (const char* style : {"vm-caption", "vm-headline"}) {
    auto& plain = views::text("", {style});
    auto& fitting = views::fittingText("", {style});
    auto& column = views::vstack(0, {&plain, &fitting});
    window->set_child(column);
    for (const char* content : texts) {
      plain.set_text(content);
      fitting.set_text(content);
      settle();
      for (int width : widths) {
        SCOPED_TRACE(std::string(content) + " at " + std::to_string(width) + " " + style);
        const Size expected = wants(plain, width);
        const Size got = wants(fitting, width);
        EXPECT_EQ(got.width, expected.width);
        EXPECT_EQ(got.height, expected.height);
      }
    }
    window->unset_child();
  }
}

}  // namespace
}  // namespace velmora::testing
