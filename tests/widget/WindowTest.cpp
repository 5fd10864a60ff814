#include "tests/widget/WindowTest.h"

#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>

namespace velmora::testing {

void WindowTest::SetUp() {
  window = new MainWindow(*store);
  window->set_default_size(1120, 720);
  window->present();
  settle();
}

void WindowTest::TearDown() {
  delete window;
  settle();
}

void WindowTest::open(Section section) { person.click(root().sidebarRow(section)); }

std::vector<std::string> visibleTexts(Gtk::Widget& widget) {
  std::vector<std::string> texts;
  for (Gtk::Label* label : descendants<Gtk::Label>(widget)) texts.push_back(label->get_text());
  return texts;
}

graphene_rect_t boundsInWindow(Gtk::Widget& widget) {
  graphene_rect_t bounds;
  if (!gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(widget.get_root()->gobj()), &bounds)) {
    ADD_FAILURE() << "widget is not laid out in a window";
  }
  return bounds;
}

Gdk::RGBA textColour(Gtk::Widget& widget) { return widget.get_style_context()->get_color(); }

}  // namespace velmora::testing
