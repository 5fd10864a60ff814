#include "app/MainWindow.h"

#include <glib/gi18n.h>
#include <gtkmm/shortcutcontroller.h>

namespace velmora {

MainWindow::MainWindow(VelmoraStore& store) : root_(store) {
  set_title(_("Velmora"));
  add_css_class("vm-window");
  // An empty title bar widget: the window draws none, and the root view's top bar carries the
  // platform's window controls instead.
  auto& noTitleBar = *Gtk::make_managed<Gtk::Box>();
  noTitleBar.set_visible(false);
  set_titlebar(noTitleBar);
  set_child(root_);
  focusSearchOnCtrlF();
}

void MainWindow::focusSearchOnCtrlF() {
  // Ctrl+F takes the keyboard to the search field from wherever it is, as in every GNOME app
  // with one; the field keeps its text. Caught on the way down, so no focused widget can keep it.
  auto shortcuts = Gtk::ShortcutController::create();
  shortcuts->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  shortcuts->add_shortcut(Gtk::Shortcut::create(
      Gtk::ShortcutTrigger::parse_string("<Control>f"),
      Gtk::CallbackAction::create([this](Gtk::Widget&, const Glib::VariantBase&) {
        return root_.searchField().grab_focus();
      })));
  add_controller(shortcuts);
}

}  // namespace velmora
