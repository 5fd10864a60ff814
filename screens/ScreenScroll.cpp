#include "screens/ScreenScroll.h"

#include <gtkmm/box.h>
#include <gtkmm/scrollbar.h>

#include "theme/ThemeMetrics.h"
#include "widgets/LazyList.h"

namespace velmora {

ScreenScroll::ScreenScroll() {
  // With NEVER, the content's minimum width becomes the window's own instead of being scrolled.
  set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
  set_hexpand(true);
  set_vexpand(true);
  add_css_class("vm-screen-scroll");
  viewport_ = Gtk::make_managed<Viewport>();
  set_child(*viewport_);
}

void ScreenScroll::scrollToTop() {
  get_vadjustment()->set_value(0);
}

void ScreenScroll::prepare(int width, int height) {
  // The list is the screen's content, inside the screen's padding on every side.
  if (LazyList* items = list()) {
    items->prepare(width - 2 * theme::screenPadding, height - 2 * theme::screenPadding);
  }
}

void ScreenScroll::labelList(Gtk::Widget& list, Gtk::Widget& title) {
  // The null ends the list of labelling widgets, the -1 the list of relations.
  gtk_accessible_update_relation(GTK_ACCESSIBLE(list.gobj()), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                 title.gobj(), nullptr, -1);
}

void ScreenScroll::nameAfter(Gtk::Widget& title) {
  labelList(*this, title);
  for (Gtk::Scrollbar* bar : {get_vscrollbar(), get_hscrollbar()}) {
    if (!bar) continue;
    labelList(*bar, title);
    // The bar's own range inside it too.
    if (Gtk::Widget* range = bar->get_first_child()) labelList(*range, title);
  }
}

void ScreenScroll::setContent(Gtk::Widget& content) {
  auto& padding = *Gtk::make_managed<Gtk::Box>(Gtk::Orientation::VERTICAL);
  padding.add_css_class("vm-screen");
  padding.append(content);
  // The scroll stays: the viewport and its adjustments are the same.
  viewport_->setChild(padding);
}

}  // namespace velmora
