#include "app/MainWindow.h"

#include <glib/gi18n.h>
#include <glibmm/main.h>

#include <functional>
#include <sstream>
#include <utility>

#include "app/Commands.h"
#include "app/ShortcutsWindow.h"

namespace velmora {
namespace {

// A controller with the keys of every command `wanted` picks, each activating its command's action.
GtkEventController* commandKeys(const std::function<bool(const Command&)>& wanted) {
  auto* keys = gtk_shortcut_controller_new();
  for (const Command& command : commands()) {
    if (!wanted(command)) continue;
    char* name = nullptr;
    GVariant* target = nullptr;
    if (!g_action_parse_detailed_name(command.action.c_str(), &name, &target, nullptr)) continue;
    std::istringstream words(command.accelerators);
    for (std::string accelerator; words >> accelerator;) {
      GtkShortcut* shortcut = gtk_shortcut_new(
          gtk_shortcut_trigger_parse_string(accelerator.c_str()), gtk_named_action_new(name));
      if (target) gtk_shortcut_set_arguments(shortcut, target);
      gtk_shortcut_controller_add_shortcut(GTK_SHORTCUT_CONTROLLER(keys), shortcut);
    }
    g_free(name);
    if (target) g_variant_unref(target);
  }
  return keys;
}

// The keys that close a window close the Keyboard Shortcuts window too: GTK gives it Escape only.
void closeOnWindowKeys(GtkWindow* window) {
  gtk_widget_add_controller(GTK_WIDGET(window), commandKeys([](const Command& command) {
                              return command.action == "window.close";
                            }));
}

}  // namespace

MainWindow::MainWindow(VelmoraStore& store) : root_(store) {
  // GTK 4.8 gives a window's accessible its class's role, window, only as it maps the window;
  // until then it has the instance's own role, widget, a filler on the bus. The rows focused
  // below put the accessible on the bus at once where another window is there already, and it
  // keeps that role for good, never showing nor active: a screen reader neither announces it
  // nor reads it as a window. Given as the window's own role, it is a window from the start.
  g_object_set(gobj(), "accessible-role", GTK_ACCESSIBLE_ROLE_WINDOW, nullptr);
  set_title(_("Velmora"));
  add_css_class("vm-window");
  // An empty title bar widget: the window draws none, and the root view's top bar carries the
  // platform's window controls instead.
  auto& noTitleBar = *Gtk::make_managed<Gtk::Box>();
  noTitleBar.set_visible(false);
  set_titlebar(noTitleBar);
  set_child(root_);
  root_.sidebar().focusEachRowOnce();
  installCommands();
  prepareScreensAfterFirstFrame();
}

MainWindow::~MainWindow() {
  preparing_.disconnect();
  if (GtkWindow* shortcuts = forgetShortcuts()) gtk_window_destroy(shortcuts);
}

GtkWindow* MainWindow::forgetShortcuts() {
  GtkWindow* shortcuts = std::exchange(shortcuts_, nullptr);
  if (shortcuts) g_signal_handlers_disconnect_by_data(shortcuts, this);
  return shortcuts;
}

void MainWindow::showShortcuts() {
  if (!shortcuts_) {
    shortcuts_ = GTK_WINDOW(buildShortcutsWindow());
    gtk_window_set_transient_for(shortcuts_, GTK_WINDOW(gobj()));
    gtk_window_set_destroy_with_parent(shortcuts_, true);
    closeOnWindowKeys(shortcuts_);
    // Closed, it is let go: forgotten as it closes, since GTK destroys a window that something
    // else still holds without a word ("destroy" comes with the last reference, which GTK 4.18
    // keeps a while), and presenting it again would show a destroyed window.
    g_signal_connect_swapped(shortcuts_, "close-request",
                             G_CALLBACK(+[](MainWindow* window) -> gboolean {
                               window->forgetShortcuts();
                               return false;
                             }),
                             this);
    g_signal_connect_swapped(shortcuts_, "destroy",
                             G_CALLBACK(+[](MainWindow* window) { window->forgetShortcuts(); }),
                             this);
  }
  gtk_window_present(shortcuts_);
}

void MainWindow::prepareScreensAfterFirstFrame() {
  add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>&) {
    // The first frame is under way: an idle pass comes only once it is painted. Below input and
    // drawing, a screen a pass, so that a click or a frame waits for one at most.
    preparing_ = Glib::signal_idle().connect([this] { return root_.prepareNextScreen(); },
                                             Glib::PRIORITY_LOW);
    return false;
  });
}

void MainWindow::installCommands() {
  add_action_with_parameter(
      "show-section", Glib::VARIANT_TYPE_STRING, [this](const Glib::VariantBase& parameter) {
        const auto id = Glib::VariantBase::cast_dynamic<Glib::Variant<Glib::ustring>>(parameter);
        if (auto section = Section::fromStableId(id.get().raw())) root_.openFromKeyboard(*section);
      });
  add_action("search", [this] { root_.topBar().searchField().grab_focus(); });
  add_action("next-region", [this] { root_.moveToRegion(1); });
  add_action("previous-region", [this] { root_.moveToRegion(-1); });
  add_action("show-shortcuts", [this] { showShortcuts(); });

  // Their keys, caught on the way down, so no focused widget can keep them, and working in any
  // window, whether or not an application holds it.
  GtkEventController* shortcuts =
      commandKeys([](const Command& command) { return command.action.starts_with("win."); });
  gtk_event_controller_set_propagation_phase(shortcuts, GTK_PHASE_CAPTURE);
  gtk_widget_add_controller(GTK_WIDGET(gobj()), shortcuts);
}

}  // namespace velmora
