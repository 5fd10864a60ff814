#include "app/MainWindow.h"

#include <glib/gi18n.h>

#include "app/ShortcutsWindow.h"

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
  installCommands();
}

void MainWindow::installCommands() {
  add_action_with_parameter(
      "show-section", Glib::VARIANT_TYPE_STRING, [this](const Glib::VariantBase& parameter) {
        const auto name = Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(parameter);
        if (auto section = Section::fromRawValue(name.get().raw()))
          root_.openFromKeyboard(*section);
      });
  add_action("search", [this] { root_.searchField().grab_focus(); });
  add_action("next-region", [this] { root_.moveToRegion(1); });
  add_action("previous-region", [this] { root_.moveToRegion(-1); });
  gtk_application_window_set_help_overlay(gobj(), buildShortcutsWindow());
}

}  // namespace velmora
