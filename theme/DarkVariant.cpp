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

// GTK 4.20 takes the dark preference from the colour scheme and deprecates the boolean it read
// until then, which stops taking effect; the boolean goes when the baseline reaches 4.20.
#if GTK_CHECK_VERSION(4, 20, 0)
constexpr const char* darkPreference = "gtk-interface-color-scheme";
#else
constexpr const char* darkPreference = "gtk-application-prefer-dark-theme";
#endif

void preferDarkFromTheStart() {
  // A display's settings start from each property's default and then read the settings files;
  // the theme is loaded as they are made. The default is the one value read before that load.
  auto* settingsClass = static_cast<GObjectClass*>(g_type_class_ref(GTK_TYPE_SETTINGS));
  GParamSpec* preference = g_object_class_find_property(settingsClass, darkPreference);
#if GTK_CHECK_VERSION(4, 20, 0)
  if (preference != nullptr && G_IS_PARAM_SPEC_ENUM(preference)) {
    G_PARAM_SPEC_ENUM(preference)->default_value = GTK_INTERFACE_COLOR_SCHEME_DARK;
  }
#else
  if (preference != nullptr && G_IS_PARAM_SPEC_BOOLEAN(preference)) {
    G_PARAM_SPEC_BOOLEAN(preference)->default_value = TRUE;
  }
#endif
  g_type_class_unref(settingsClass);
}

bool prefersDark(const Glib::RefPtr<Gtk::Settings>& settings) {
#if GTK_CHECK_VERSION(4, 20, 0)
  GtkInterfaceColorScheme scheme = GTK_INTERFACE_COLOR_SCHEME_DEFAULT;
  g_object_get(settings->gobj(), darkPreference, &scheme, nullptr);
  return scheme == GTK_INTERFACE_COLOR_SCHEME_DARK;
#else
  return settings->property_gtk_application_prefer_dark_theme();
#endif
}

void preferDark(const Glib::RefPtr<Gtk::Settings>& settings) {
#if GTK_CHECK_VERSION(4, 20, 0)
  g_object_set(settings->gobj(), darkPreference, GTK_INTERFACE_COLOR_SCHEME_DARK, nullptr);
#else
  settings->property_gtk_application_prefer_dark_theme() = true;
#endif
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
