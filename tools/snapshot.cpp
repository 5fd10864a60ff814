// Opens the real window at a chosen size, with a chosen section and search text, renders it to
// a PNG and exits. Run it under a display (xvfb-run works):
//   velmora-snapshot --width 1120 --height 720 --section revenue --search "" --scale 1 out.png
// --tab N moves the keyboard focus N steps, as Tab does, to show where the focus ring falls.
// --text-scale S sets the desktop's text size, as GNOME's Large Text does with 1.25.
// --font NAME sets the desktop's interface font (gtk-font-name, such as "DejaVu Sans 11").
// --scroll PX scrolls the screen down by PX. --events N fills the Security feed with N copies of
// the seeded event; --long-name TEXT renames the second product, to show a tile that wraps, and
// --long-status, --long-version, --long-revenue and --long-security give it another field of
// that length. --shortcuts renders the Keyboard Shortcuts window instead of the main window, and
// --context-menu the search field's context menu.
#include <gtk/gtk.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/settings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Startup.h"
#include "support/AppWindow.h"
#include "support/FrameWatch.h"
#include "support/Settle.h"
#include "support/WindowRender.h"
#include "theme/Theme.h"
#include "theme/ThemeStylesheet.h"

namespace {

struct Options {
  int width = velmora::theme::window.minimumWidth;
  int height = velmora::theme::window.minimumHeight;
  std::string section = "command";
  std::string search;
  double scale = 1;
  std::string output;
  bool dump = false;
  int tabs = 0;
  double textScale = 0;
  std::string font;
  double scroll = 0;
  int events = 0;
  std::string longName;
  std::string longStatus, longVersion, longRevenue, longSecurity;
  bool shortcuts = false;
  bool contextMenu = false;
  // Renders the section as its first frame after a change from Command showed it, before
  // anything the main loop does after that frame.
  bool firstFrame = false;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--width" && hasValue)
      options.width = std::atoi(argv[++i]);
    else if (arg == "--height" && hasValue)
      options.height = std::atoi(argv[++i]);
    else if (arg == "--section" && hasValue)
      options.section = argv[++i];
    else if (arg == "--search" && hasValue)
      options.search = argv[++i];
    else if (arg == "--scale" && hasValue)
      options.scale = std::atof(argv[++i]);
    else if (arg == "--text-scale" && hasValue)
      options.textScale = std::atof(argv[++i]);
    else if (arg == "--font" && hasValue)
      options.font = argv[++i];
    else if (arg == "--tab" && hasValue)
      options.tabs = std::atoi(argv[++i]);
    else if (arg == "--scroll" && hasValue)
      options.scroll = std::atof(argv[++i]);
    else if (arg == "--events" && hasValue)
      options.events = std::atoi(argv[++i]);
    else if (arg == "--long-name" && hasValue)
      options.longName = argv[++i];
    else if (arg == "--long-status" && hasValue)
      options.longStatus = argv[++i];
    else if (arg == "--long-version" && hasValue)
      options.longVersion = argv[++i];
    else if (arg == "--long-revenue" && hasValue)
      options.longRevenue = argv[++i];
    else if (arg == "--long-security" && hasValue)
      options.longSecurity = argv[++i];
    else if (arg == "--shortcuts")
      options.shortcuts = true;
    else if (arg == "--context-menu")
      options.contextMenu = true;
    else if (arg == "--dump")
      options.dump = true;
    else if (arg == "--first-frame")
      options.firstFrame = true;
    else if (arg.starts_with("--"))
      return false;
    else
      options.output = arg;
  }
  return !options.output.empty() && options.scale > 0;
}

// Prints each widget with its style classes and bounds in window coordinates, to see where the
// layout put things.
void dump(Gtk::Widget& widget, Gtk::Widget& window, int depth) {
  graphene_rect_t bounds;
  if (!gtk_widget_compute_bounds(widget.gobj(), window.gobj(), &bounds)) return;
  std::string classes;
  for (const auto& name : widget.get_css_classes()) classes += "." + name;
  std::string label;
  if (auto* text = dynamic_cast<Gtk::Label*>(&widget)) label = " \"" + text->get_text() + "\"";
  std::printf("%*s%s%s %.0f,%.0f %.0fx%.0f%s\n", depth * 2, "", G_OBJECT_TYPE_NAME(widget.gobj()),
              classes.c_str(), bounds.origin.x, bounds.origin.y, bounds.size.width,
              bounds.size.height, label.c_str());
  for (auto* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    dump(*child, window, depth + 1);
  }
}

// The Keyboard Shortcuts window, opened as its key opens it.
Gtk::Widget* shortcutsWindow(Gtk::Window& window) {
  window.activate_action("win.show-shortcuts");
  velmora::support::settle();
  for (Gtk::Window* open : Gtk::Window::list_toplevels()) {
    if (GTK_IS_SHORTCUTS_WINDOW(open->gobj())) return open;
  }
  return nullptr;
}

// The field's context menu, opened as its key (Menu, Shift+F10) opens it.
Gtk::Widget* contextMenu(Gtk::Entry& field) {
  field.grab_focus();
  GtkWidget* text = GTK_WIDGET(gtk_editable_get_delegate(GTK_EDITABLE(field.gobj())));
  gtk_widget_activate_action(text, "menu.popup", nullptr);
  velmora::support::settle();
  for (GtkWidget* child = gtk_widget_get_first_child(text); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GTK_IS_POPOVER(child)) return Glib::wrap(child);
  }
  return nullptr;
}

bool render(Gtk::Widget& window, double scale, const std::string& output) {
  GdkTexture* texture = velmora::support::renderWidget(window, scale);
  if (!texture) return false;
  const bool saved = gdk_texture_save_to_png(texture, output.c_str());
  g_object_unref(texture);
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: velmora-snapshot [--width W] [--height H] [--section ID] "
        "[--search TEXT] [--scale S] [--text-scale S] [--font NAME] [--tab N] [--scroll PX] "
        "[--events N] [--long-name TEXT] [--long-status TEXT] [--long-version TEXT] "
        "[--long-revenue TEXT] [--long-security TEXT] [--first-frame] [--shortcuts] "
        "[--context-menu] OUTPUT.png\n");
    return 2;
  }
  const auto section = velmora::Section::fromStableId(options.section);
  if (!section) {
    std::fprintf(stderr, "velmora-snapshot: no section has the id \"%s\"\n",
                 options.section.c_str());
    return 2;
  }
  if (options.firstFrame && *section == velmora::Section::command) {
    // The window opens on Command, so choosing it changes nothing and paints no frame.
    std::fprintf(stderr, "velmora-snapshot: --first-frame needs a section other than command\n");
    return 2;
  }
  // At a whole-number scale the window itself runs at that scale, as the app does under
  // GDK_SCALE: GTK then loads every icon at the device resolution instead of enlarging it.
  if (options.scale == std::floor(options.scale) && !std::getenv("GDK_SCALE")) {
    setenv("GDK_SCALE", std::to_string(static_cast<int>(options.scale)).c_str(), 1);
  }
  if (!velmora::startup::startToolkit()) {
    std::fprintf(stderr, "velmora-snapshot: no display to open; run it under xvfb-run\n");
    return 1;
  }
  if (!options.font.empty()) Gtk::Settings::get_default()->property_gtk_font_name() = options.font;
  if (options.textScale > 0) {
    Gtk::Settings::get_default()->property_gtk_xft_dpi() =
        velmora::theme::xftDpiFor(options.textScale);
  }

  velmora::VelmoraStore store;
  if (options.events > 0) {
    store.securityEvents = std::vector<velmora::SecurityEvent>(
        static_cast<std::size_t>(options.events), store.securityEvents.get().front());
  }
  // The second product, with any of its texts given in place of the seeded ones.
  auto apps = store.apps.get();
  velmora::ProductApp& second = apps.at(1);
  bool replaced = false;
  const auto replace = [&replaced](auto& field, const std::string& text) {
    if (text.empty()) return;
    field = text;
    replaced = true;
  };
  replace(second.name, options.longName);
  replace(second.status, options.longStatus);
  replace(second.version, options.longVersion);
  replace(second.revenueStatus, options.longRevenue);
  replace(second.securityStatus, options.longSecurity);
  if (replaced) store.apps = std::move(apps);
  const auto window = velmora::support::openWindow(store, options.width, options.height);
  window->rootView().topBar().searchField().set_text(options.search);
  if (options.firstFrame) {
    velmora::support::settle();
    velmora::support::FrameWatch frames(*window);
    window->rootView().select(*section);
    if (!frames.nextFrameWhere([] { return true; })) {
      std::fprintf(stderr, "velmora-snapshot: the window painted no frame\n");
      return 1;
    }
    return render(*window, options.scale, options.output) ? 0 : 1;
  }
  window->rootView().select(*section);
  velmora::support::settle();
  if (options.scroll != 0) {
    if (auto* scroll = dynamic_cast<Gtk::ScrolledWindow*>(window->rootView().screen())) {
      scroll->get_vadjustment()->set_value(options.scroll);
      velmora::support::settle();
    }
  }
  // Moves the keyboard focus as presses of Tab do, so the focus ring shows.
  for (int i = 0; i < options.tabs; ++i) window->child_focus(Gtk::DirectionType::TAB_FORWARD);
  if (options.tabs > 0) {
    window->set_focus_visible(true);
    velmora::support::settle();
    if (Gtk::Widget* focus = window->get_focus()) {
      std::printf("focus: %s\n", G_OBJECT_TYPE_NAME(focus->gobj()));
      dump(*focus, *window, 0);
    }
  }

  if (options.dump) dump(*window, *window, 0);
  Gtk::Widget* drawn = window.get();
  if (options.shortcuts) drawn = shortcutsWindow(*window);
  if (options.contextMenu) drawn = contextMenu(window->rootView().topBar().searchField());
  if (!drawn) {
    std::fprintf(stderr, "velmora-snapshot: the window opened nothing to render\n");
    return 1;
  }
  const bool saved = render(*drawn, options.scale, options.output);
  if (!saved)
    std::fprintf(stderr, "velmora-snapshot: could not write %s\n", options.output.c_str());
  return saved ? 0 : 1;
}
