#include "app/RootView.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/separator.h>
#include <gtkmm/window.h>

#include <utility>

#include "theme/Theme.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

Gtk::Separator& divider(Gtk::Orientation orientation) {
  auto& line = *Gtk::make_managed<Gtk::Separator>(orientation);
  line.add_css_class("vm-divider");
  return line;
}

}  // namespace

RootView::RootView(VelmoraStore& store) : Gtk::Box(Gtk::Orientation::HORIZONTAL, 0), store_(store) {
  add_css_class("vm-root");
  set_size_request(theme::window.minimumWidth, theme::window.minimumHeight);

  auto& mainColumn =
      views::vstack(0, {&topBar(), &divider(Gtk::Orientation::HORIZONTAL), &content()});
  mainColumn.set_hexpand(true);
  append(sidebar());
  append(divider(Gtk::Orientation::VERTICAL));
  append(mainColumn);

  showSelection();
  host_->show(selected_);
  hideFocusRingsOnClick();
}

void RootView::hideFocusRingsOnClick() {
  // A click is pointer use: GTK would go on showing the focus rings of earlier keyboard use, and
  // a field clicked into would wear one.
  auto press = Gtk::GestureClick::create();
  press->set_button(0);
  press->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  press->signal_pressed().connect([this](int, double, double) {
    if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) window->set_focus_visible(false);
  });
  add_controller(press);
}

void RootView::select(Section section) {
  if (section == selected_) return;
  selected_ = section;
  showSelection();
  host_->show(section);
}

Gtk::Widget& RootView::content() {
  content_ = &views::vstack(0);
  content_->set_hexpand(true);
  content_->set_vexpand(true);
  // The top bar is built first: its title names the screens' lists.
  host_.emplace(store_, search_, *title_, *content_);
  return *content_;
}

void RootView::searchChanged() {
  Glib::ustring text = searchField_->get_text();
  // GTK says the text changed as it empties the field to put a new text in, even a field that was
  // empty. Bytes, not ustring's ==, which collates: slow on a long pasted text, and it calls texts
  // equal that a search tells apart.
  if (text.raw() == search_.get().raw()) return;
  search_.set(std::move(text));
}

}  // namespace velmora
