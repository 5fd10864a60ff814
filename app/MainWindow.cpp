#include "app/MainWindow.h"

#include <glib/gi18n.h>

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
}

}  // namespace velmora
