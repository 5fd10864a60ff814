#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include "tests/widget/WindowTest.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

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

// A text laid out single-line when it fits must still look exactly like GTK's wrapping label in
// the same wrap mode: the same width asked for, and the same height at any width, wrapped or not.
TEST_F(FittingLabelTest, AsksForWhatAWrappingLabelAsksForAtEveryWidth) {
  const char* texts[] = {
      "Velmora", "Boxing & Fitness", "A name long enough to wrap at a tile's width",
      "Unbrokenwordwithoutanyspacesthatmustbreakbetweencharacters",
      "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"};
  const int widths[] = {40, 120, 210, 400};
  for (const char* style : {"vm-caption", "vm-headline"}) {
    auto& fitting = views::fittingText("", {style});
    auto& plain = views::text("", {style});
    plain.set_wrap_mode(fitting.get_wrap_mode());
    auto& column = views::column(0, {&plain, &fitting});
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

// What it draws: one line, laid out without wrapping, where the text fits; wrapped lines where it
// does not, and one line again once it fits again.
TEST_F(FittingLabelTest, DrawsOneLineWhereItFitsAndWrapsOnlyWhereItDoesNot) {
  auto& label = views::fittingText("A name long enough to wrap at a tile's width");
  const std::pair<int, bool> widths[] = {{800, false}, {120, true}, {800, false}};
  for (const auto& [width, wraps] : widths) {
    SCOPED_TRACE(width);
    auto& frame = WidthFrame::fixed(label, width);
    frame.set_halign(Gtk::Align::START);
    frame.set_valign(Gtk::Align::START);
    window->set_child(frame);
    settle();
    EXPECT_EQ(label.get_wrap(), wraps);
    EXPECT_EQ(label.get_layout()->get_line_count() > 1, wraps);
    int ignored = 0, drawnHeight = 0;
    label.get_layout()->get_pixel_size(ignored, drawnHeight);
    EXPECT_EQ(drawnHeight, label.get_height()) << "drawn as tall as it was laid out";
    // The frame lets go of the label when it goes.
    label.reference();
    window->unset_child();
    settle();
  }
  label.unreference();
}

}  // namespace
}  // namespace velmora::testing
