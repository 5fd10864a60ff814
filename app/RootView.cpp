#include "app/RootView.h"

#include <gtkmm/gestureclick.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/scrolledwindow.h>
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

void RootView::showFocusRings() {
  if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) window->set_focus_visible(true);
}

void RootView::openFromKeyboard(Section section) {
  // Selected before it takes the keyboard, so a screen reader says the row's name and that it is
  // the current section once, as it reads the row.
  select(section);
  sidebarRow(section).grab_focus();
  showFocusRings();
}

bool RootView::focusRegion(std::size_t region) {
  switch (region) {
    case 0:
      return sidebarRow(selected_).grab_focus();
    case 1:
      return searchField_->grab_focus();
    default:
      return content_->child_focus(Gtk::DirectionType::TAB_FORWARD);
  }
}

void RootView::moveToRegion(int step) {
  const std::array<Gtk::Widget*, 3> regions = {sidebar_, topBar_, content_};
  const auto count = static_cast<int>(regions.size());
  int current = step > 0 ? -1 : count;
  if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) {
    if (Gtk::Widget* focus = window->get_focus()) {
      for (int i = 0; i < count; ++i) {
        if (focus == regions[i] || focus->is_ancestor(*regions[i])) current = i;
      }
    }
  }
  // A part with nothing to focus, such as a screen still empty, is passed over.
  for (int tries = 1; tries <= count; ++tries) {
    const int next = ((current + step * tries) % count + count) % count;
    if (focusRegion(static_cast<std::size_t>(next))) break;
  }
  showFocusRings();
}

void RootView::select(Section section) {
  if (section == selected_) return;
  const Section previous = std::exchange(selected_, section);
  // The screen first, so the row can say what it shows.
  host_->show(section);
  showSelection(previous);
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
  // The grid has followed the search: its row tells a screen reader what it shows.
  if (selected_ == Section::apps) describeRow(Section::apps, currentDescription());
}

}  // namespace velmora
