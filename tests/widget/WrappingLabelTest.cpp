/*
 * Compares the app's text label with a plain GTK label set up by hand to wrap in the same way.
 * Both stand in one column of the window under the same style class, get the same text and are
 * measured at the same heights, and their minimum and natural widths must agree.
 */
#include <gtkmm/label.h>

#include <string>

#include "tests/widget/WindowTest.h"
#include "widgets/Views.h"

namespace velmora::testing {
namespace {

struct Widths {
  int minimum;
  int natural;
};

Widths widthsAt(Gtk::Label& label, int height) {
  int minimum = 0, natural = 0, ignored = 0;
  label.measure(Gtk::Orientation::HORIZONTAL, height, minimum, natural, ignored, ignored);
  return {minimum, natural};
}

// A size of -1 offers no width to wrap at; the test takes the resulting natural height as that of
// one line.
int lineHeight(Gtk::Label& label) {
  int minimum = 0, natural = 0, ignored = 0;
  label.measure(Gtk::Orientation::VERTICAL, -1, minimum, natural, ignored, ignored);
  return natural;
}

using WrappingLabelTest = WindowTest;

// A text's label asks for the widths GTK's own wrapping label asks for at any height it is
// offered: below two lines without laying its text out again, from two lines on as GTK does.
TEST_F(WrappingLabelTest, AsksForTheWidthsGtksLabelAsksForAtEveryHeight) {
  const char* texts[] = {
      "Velmora",
      "Boxing & Fitness",
      "Connect or import a real ledger before Velmora reports income",
      "Unbrokenwordwithoutanyspacesthatholdsitsground",
      "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645",
      ""};
  for (const char* style : {"vm-caption", "vm-title", "vm-footer"}) {
    auto& text = views::text("", {style});
    Gtk::Label plain;
    plain.set_wrap(true);
    plain.set_wrap_mode(Pango::WrapMode::WORD);
    plain.set_natural_wrap_mode(Gtk::NaturalWrapMode::NONE);
    plain.set_xalign(0);
    plain.add_css_class(style);
    auto& column = views::column(0, {&plain, &text});
    window->set_child(column);
    for (const char* content : texts) {
      plain.set_text(content);
      text.set_text(content);
      settle();
      const int line = lineHeight(plain);
      // With a line of 15 the heights are 0, 14, 15, 28, 29, 30, 45 and 1000, so both sides of one
      // line and of two lines are tried.
      for (int height : {0, line - 1, line, 2 * line - 2, 2 * line - 1, 2 * line, 3 * line, 1000}) {
        SCOPED_TRACE(std::string(content) + " at " + std::to_string(height) + " " + style);
        const Widths expected = widthsAt(plain, height);
        const Widths got = widthsAt(text, height);
        EXPECT_EQ(got.minimum, expected.minimum);
        EXPECT_EQ(got.natural, expected.natural);
      }
    }
    // The plain label lives on the stack and ends with this pass, so the column holding it leaves
    // the window first.
    window->unset_child();
  }
}

}  // namespace
}  // namespace velmora::testing
