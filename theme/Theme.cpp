#include "theme/Theme.h"

#include <giomm/resource.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

#include "theme/DarkVariant.h"
#include "theme/ThemeStylesheet.h"

// Generated with the stylesheet and icons.
extern "C" void velmora_register_resource();

namespace velmora::theme {
namespace {

// Channels stay fractions of 1: gold's red passes through as 0.96, and its alpha is 1 from
// Colour's default.
Gdk::RGBA rgba(const Colour& colour) {
  Gdk::RGBA made;
  made.set_rgba(colour.red, colour.green, colour.blue, colour.alpha);
  return made;
}

// The root of both lookups below, the stylesheet and the icons; it has to match the path the
// resource was built with.
constexpr const char* resourcePath = "/app/velmora/Velmora";

void load(Gtk::CssProvider& provider, Gtk::Settings& settings) {
  // Throws if the resource is not registered or lacks the file. `source` also owns the bytes that
  // the string_view below points into, so it has to live until stylesheet() returns.
  const auto source =
      Gio::Resource::lookup_data_global(std::string(resourcePath) + "/style/style.css");
  gsize size = 0;
  const auto* bytes = static_cast<const char*>(source->get_data(size));
  // GTK keeps this setting as dpi times 1024, so 96 dpi arrives as 98304 and goes to textScaleOf()
  // unconverted.
  const Stylesheet generated =
      stylesheet(std::string_view(bytes, size), textScaleOf(settings.property_gtk_xft_dpi()));
  // An unknown name is only warned about and the rest of the sheet still loads. A critical here
  // would abort the widget tests, which make criticals fatal.
  for (const std::string& name : generated.unknownNames) {
    g_warning("the stylesheet names $%s, which the theme does not hold", name.c_str());
  }
  // Replaces what the provider held before, so reloading does not pile up rules from earlier text
  // sizes.
  provider.load_from_data(generated.css);
}

// Whether the running GtkApplication is ours, which added its resources' icon folder to the icon
// theme as it started. Adding it again, or even asking for the theme's paths, would wait for the
// theme its loader is reading in the background, and adding would make it read all again.
bool applicationAddedIcons() {
  GApplication* application = g_application_get_default();
  const char* base =
      GTK_IS_APPLICATION(application) ? g_application_get_resource_base_path(application) : nullptr;
  return base != nullptr && std::string_view(base) == resourcePath;
}

}  // namespace

// Function-local statics: made once, thread-safely, on first use.
const Gdk::RGBA& gold() {
  // Later calls return this same object, so a caller can hold on to the reference instead of
  // copying.
  static const Gdk::RGBA colour = rgba(colours::gold);
  return colour;
}

const Gdk::RGBA& panel() {
  static const Gdk::RGBA colour = rgba(colours::panel);
  return colour;
}

const Gdk::RGBA& sidebarBackground() {
  static const Gdk::RGBA colour = rgba(colours::sidebarBackground);
  return colour;
}

const Gdk::RGBA& standardGreen() {
  static const Gdk::RGBA colour = rgba(colours::standardGreen);
  return colour;
}

const Gdk::RGBA& secondaryForeground() {
  static const Gdk::RGBA colour = rgba(colours::secondaryForeground);
  return colour;
}

const Gdk::RGBA& unselectedRow() {
  static const Gdk::RGBA colour = rgba(colours::unselectedRow);
  return colour;
}

const Gdk::RGBA& divider() {
  static const Gdk::RGBA colour = rgba(colours::divider);
  return colour;
}

const Gdk::RGBA& topBarBackground() {
  static const Gdk::RGBA colour = rgba(colours::topBarBackground);
  return colour;
}

const Gdk::RGBA& logoFill() {
  static const Gdk::RGBA colour = rgba(colours::logoFill);
  return colour;
}

const Gdk::RGBA& badgeFill() {
  static const Gdk::RGBA colour = rgba(colours::badgeFill);
  return colour;
}

const Gdk::RGBA& tileStroke() {
  // White at an alpha of 0.06, not the colour seen on screen: a full pixel of it over the panel's
  // red level of 14 shows about 28.
  static const Gdk::RGBA colour = rgba(colours::tileStroke);
  return colour;
}

const Gdk::RGBA& focusRingColour() {
  static const Gdk::RGBA colour = rgba(colours::focusRing);
  return colour;
}

const Gdk::RGBA& controlForeground() {
  static const Gdk::RGBA colour = rgba(colours::controlForeground);
  return colour;
}

const Gdk::RGBA& buttonFill() {
  static const Gdk::RGBA colour = rgba(colours::buttonFill);
  return colour;
}

const Gdk::RGBA& buttonHoverFill() {
  static const Gdk::RGBA colour = rgba(colours::buttonHoverFill);
  return colour;
}

const Gdk::RGBA& buttonPressedFill() {
  static const Gdk::RGBA colour = rgba(colours::buttonPressedFill);
  return colour;
}

const Gdk::RGBA& buttonBorder() {
  static const Gdk::RGBA colour = rgba(colours::buttonBorder);
  return colour;
}

const Gdk::RGBA& scrollSlider() {
  static const Gdk::RGBA colour = rgba(colours::scrollSlider);
  return colour;
}

const Gdk::RGBA& textSelection() {
  static const Gdk::RGBA colour = rgba(colours::textSelection);
  return colour;
}

const Gdk::RGBA& placeholderText() {
  // The alpha is 0.55 * 0.55 = 0.3025, so what shows depends on the fill beneath the text.
  static const Gdk::RGBA colour = rgba(colours::placeholderText);
  return colour;
}

void registerResource() {
  static const bool registered = (velmora_register_resource(), true);
  (void)registered;
}

void install() {
  registerResource();
  const auto display = Gdk::Display::get_default();
  const auto settings = Gtk::Settings::get_for_display(display);
  // Already so when preferDarkFromTheStart ran first, unless a settings file said otherwise:
  // asked for again, the theme would be loaded again.
  if (!prefersDark(settings)) preferDark(settings);
  keepGtkWidgetsDark(display);

  // One provider for the life of the process, loaded again whenever the text size changes.
  static const auto* provider = [&] {
    auto* created = new Glib::RefPtr<Gtk::CssProvider>(Gtk::CssProvider::create());
    Gtk::StyleContext::add_provider_for_display(display, *created,
                                                GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    settings->property_gtk_xft_dpi().signal_changed().connect(
        [created, settings] { load(**created, *settings); });
    return created;
  }();
  load(**provider, *settings);

  if (!applicationAddedIcons()) {
    Gtk::IconTheme::get_for_display(display)->add_resource_path(std::string(resourcePath) +
                                                                "/icons");
  }
}

std::string_view iconName(std::string_view symbolName) {
  // Named as GTK icon themes name theirs, after the freedesktop names where one fits, with the
  // app's prefix so that no theme's icon of the same name is drawn in their place.
  static constexpr std::pair<std::string_view, std::string_view> symbols[] = {
      {"square.grid.2x2.fill", "vm-view-grid-symbolic"},
      {"shippingbox.fill", "vm-package-symbolic"},
      {"chart.line.uptrend.xyaxis", "vm-chart-trend-up-symbolic"},
      {"shield.fill", "vm-security-symbolic"},
      {"arrow.triangle.2.circlepath", "vm-view-refresh-symbolic"},
      {"desktopcomputer", "vm-computer-symbolic"},
      {"gearshape.fill", "vm-preferences-system-symbolic"},
      {"sterlingsign.circle.fill", "vm-currency-pound-symbolic"},
      {"square.stack.3d.up.fill", "vm-layers-symbolic"},
      {"shield.lefthalf.filled", "vm-security-medium-symbolic"},
      {"checkmark.shield.fill", "vm-security-high-symbolic"},
      {"network.slash", "vm-network-offline-symbolic"},
      {"doc.text.magnifyingglass", "vm-document-search-symbolic"},
  };
  for (const auto& [symbol, icon] : symbols) {
    if (symbol == symbolName) return icon;
  }
  return {};
}

}  // namespace velmora::theme
