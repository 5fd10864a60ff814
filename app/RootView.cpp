#include "app/RootView.h"

#include <gtkmm/separator.h>

#include "app/ContentSwitch.h"
#include "screens/ApplicationsView.h"
#include "screens/Theme.h"
#include "screens/Views.h"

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
  showScreen();
}

void RootView::select(Section section) {
  if (section == selected_) return;
  selected_ = section;
  showSelection();
  showScreen();
}

Gtk::Widget& RootView::content() {
  content_ = &views::vstack(0);
  content_->set_hexpand(true);
  content_->set_vexpand(true);
  return *content_;
}

void RootView::showScreen() {
  if (Gtk::Widget* old = content_->get_first_child()) content_->remove(*old);
  Screen screen = buildScreen(selected_, store_, search_);
  applications_ = screen.applications;
  if (screen.list) {
    // A screen's list is named by the title above it, as a screen reader announces a list.
    gtk_accessible_update_relation(GTK_ACCESSIBLE(screen.list->gobj()),
                                   GTK_ACCESSIBLE_RELATION_LABELLED_BY, title_->gobj(), nullptr,
                                   -1);
  }
  content_->append(*screen.widget);
}

void RootView::searchChanged() {
  search_ = searchField_->get_text();
  if (applications_) applications_->setSearch(search_);
}

}  // namespace velmora
