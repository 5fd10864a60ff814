/*
 * Brings up a window for each test and offers the helpers that read it back as texts, places and
 * colours. The window is presented and settled before a test body starts, which matters because
 * the helpers look at mapped widgets and their layout.
 */
#include "tests/widget/WindowTest.h"

#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>

#include <cmath>

#include "theme/Theme.h"

namespace velmora::testing {

void WindowTest::SetUp() {
  window = new MainWindow(*store);
  window->set_default_size(theme::window.minimumWidth, theme::window.minimumHeight);
  window->present();
  settle();
}

void WindowTest::TearDown() {
  delete window;
  settle();
}

void WindowTest::open(Section section) {
  person.click(root().sidebarRow(section));
}

// The search starts at the first child, so a label passed in as `widget` does not contribute its
// own text.
std::vector<std::string> visibleTexts(Gtk::Widget& widget) {
  std::vector<std::string> texts;
  for (Gtk::Label* label : descendants<Gtk::Label>(widget)) texts.push_back(label->get_text());
  return texts;
}

// Measured against the widget's root, which gives the coordinates that WindowPixels::at() takes.
graphene_rect_t boundsInWindow(Gtk::Widget& widget) {
  graphene_rect_t bounds;
  if (!gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(widget.get_root()->gobj()), &bounds)) {
    ADD_FAILURE() << "widget is not laid out in a window";
  }
  return bounds;
}

Gdk::RGBA textColour(Gtk::Widget& widget) {
  return widget.get_style_context()->get_color();
}

}  // namespace velmora::testing

namespace velmora::testing {

::testing::AssertionResult sameColour(const Gdk::RGBA& actual, const Gdk::RGBA& expected) {
  // One 8-bit level, about 0.0039. Alpha counts here, unlike in samePixel(), as these colours are
  // not yet blended with anything.
  const double step = 1.0 / 255;
  const bool same = std::abs(actual.get_red() - expected.get_red()) <= step &&
                    std::abs(actual.get_green() - expected.get_green()) <= step &&
                    std::abs(actual.get_blue() - expected.get_blue()) <= step &&
                    std::abs(actual.get_alpha() - expected.get_alpha()) <= step;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.to_string() << " is not " << expected.to_string();
}

}  // namespace velmora::testing
