#include "theme/DarkVariant.h"

#include <gio/gio.h>
#include <gtk/gtk.h>
#include <gtkmm/button.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/stylecontext.h>

namespace velmora::theme {
namespace {

// GTK's own dark stylesheet, as GTK 4.8 ships it inside itself.
constexpr const char* gtkDarkStylesheet = "/org/gtk/libgtk/theme/Default/Default-dark.css";
// Above the theme's rules, which GTK gives the settings' priority, and below the app's own.
constexpr guint aboveTheTheme = GTK_STYLE_PROVIDER_PRIORITY_SETTINGS + 1;

bool drawsLight = false;

bool lettersDark() {
  // A button names its own colour; a label takes its parent's.
  Gtk::Button probe;
  const Gdk::RGBA letters = probe.get_style_context()->get_color();
  return (letters.get_red() + letters.get_green() + letters.get_blue()) / 3 < 0.5;
}

}  // namespace

void preferDarkFromTheStart() {
  // A display's settings start from each property's default and then read the settings files;
  // the theme is loaded as they are made. The default is the one value read before that load.
  auto* settingsClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_SETTINGS));
  GParamSpec* preferDark =
      g_object_class_find_property(settingsClass, "gtk-application-prefer-dark-theme");
  if (preferDark != nullptr && G_IS_PARAM_SPEC_BOOLEAN(preferDark)) {
    G_PARAM_SPEC_BOOLEAN(preferDark)->default_value = TRUE;
  }
  g_type_class_unref(settingsClass);
}

void keepGtkWidgetsDark(const Glib::RefPtr<Gdk::Display>& display) {
  // One stylesheet for the life of the process, taken off while the theme is checked again;
  // never destroyed, as GTK may still hold it while the process ends.
  static Glib::RefPtr<Gtk::CssProvider>* dark = nullptr;
  static bool added = false;
  if (added) Gtk::StyleContext::remove_provider_for_display(display, *dark);
  added = false;
  drawsLight = lettersDark();
  // A GTK without this stylesheet keeps its theme as it is.
  if (!drawsLight || !g_resources_get_info(gtkDarkStylesheet, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr,
                                           nullptr, nullptr)) {
    return;
  }
  if (!dark) {
    dark = new Glib::RefPtr<Gtk::CssProvider>(Gtk::CssProvider::create());
    (*dark)->load_from_resource(gtkDarkStylesheet);
  }
  Gtk::StyleContext::add_provider_for_display(display, *dark, aboveTheTheme);
  added = true;
}

bool themeDrawsLight() {
  return drawsLight;
}

}  // namespace velmora::theme
