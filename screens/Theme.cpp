/*
 * Holds the app's colours and applies its look to a display. install() registers the bundled
 * resources first, because load() finds the stylesheet source by its resource path. load() turns
 * that source into CSS for the current text scale, and runs again when the font resolution setting
 * changes. Each colour is built on first use, so one derived from another builds that other first,
 * whatever the order of calls.
 */
#include "screens/Theme.h"

#include <giomm/resource.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>

#include "screens/ThemeStylesheet.h"

// Generated with the stylesheet and icons.
extern "C" void velmora_register_resource();

namespace velmora::theme {
namespace {

// Channels and alpha run from 0 to 1, which is why colours given in 8-bit steps are divided by
// 255: 209 becomes about 0.82.
Gdk::RGBA rgba(float red, float green, float blue, float alpha = 1) {
  Gdk::RGBA colour;
  colour.set_rgba(red, green, blue, alpha);
  return colour;
}

// Replaces the alpha rather than scaling it; to dim a colour that is already translucent, multiply
// its alpha first, as placeholderText() does.
Gdk::RGBA withOpacity(const Gdk::RGBA& colour, float alpha) {
  return rgba(colour.get_red(), colour.get_green(), colour.get_blue(), alpha);
}

constexpr const char* resourcePath = "/app/velmora/Velmora";

// The resource must be registered by now, since the lookup throws when it does not find the path.
void load(Gtk::CssProvider& provider, Gtk::Settings& settings) {
  const auto source =
      Gio::Resource::lookup_data_global(std::string(resourcePath) + "/style/style.css");
  gsize size = 0;
  // The bytes belong to `source`, which must stay alive while they are read. Their size is passed
  // along, so nothing relies on a terminating null.
  const auto* bytes = static_cast<const char*>(source->get_data(size));
  const Stylesheet generated =
      stylesheet(std::string_view(bytes, size), textScaleOf(settings.property_gtk_xft_dpi()));
  // An unknown name is only logged; the generated sheet is loaded all the same.
  for (const std::string& name : generated.unknownNames) {
    g_warning("the stylesheet names $%s, which the theme does not hold", name.c_str());
  }
  provider.load_from_data(generated.css);
}

}  // namespace

// Function-local statics: initialised once, thread-safely, on first use.
const Gdk::RGBA& gold() {
  static const Gdk::RGBA colour = rgba(0.96f, 0.72f, 0.18f);
  return colour;
}

const Gdk::RGBA& panel() {
  static const Gdk::RGBA colour = rgba(0.055f, 0.065f, 0.075f);
  return colour;
}

const Gdk::RGBA& sidebarBackground() {
  static const Gdk::RGBA colour = rgba(0.025f, 0.03f, 0.035f);
  return colour;
}

const Gdk::RGBA& standardGreen() {
  static const Gdk::RGBA colour = rgba(48 / 255.0f, 209 / 255.0f, 88 / 255.0f);
  return colour;
}

const Gdk::RGBA& secondaryForeground() {
  static const Gdk::RGBA colour = rgba(1, 1, 1, 0.55f);
  return colour;
}

const Gdk::RGBA& unselectedRow() {
  static const Gdk::RGBA colour = rgba(1, 1, 1, 0.82f);
  return colour;
}

const Gdk::RGBA& divider() {
  static const Gdk::RGBA colour = rgba(1, 1, 1, 0.08f);
  return colour;
}

const Gdk::RGBA& topBarBackground() {
  static const Gdk::RGBA colour = rgba(0, 0, 0, 0.92f);
  return colour;
}

const Gdk::RGBA& logoFill() {
  static const Gdk::RGBA colour = withOpacity(gold(), 0.14f);
  return colour;
}

const Gdk::RGBA& badgeFill() {
  static const Gdk::RGBA colour = withOpacity(gold(), 0.16f);
  return colour;
}

const Gdk::RGBA& tileStroke() {
  static const Gdk::RGBA colour = rgba(1, 1, 1, 0.06f);
  return colour;
}

const Gdk::RGBA& focusRingColour() {
  static const Gdk::RGBA colour = withOpacity(gold(), 0.9f);
  return colour;
}

const Gdk::RGBA& controlForeground() {
  static const Gdk::RGBA colour = rgba(238 / 255.0f, 238 / 255.0f, 236 / 255.0f);
  return colour;
}

const Gdk::RGBA& buttonFill() {
  static const Gdk::RGBA colour = rgba(58 / 255.0f, 58 / 255.0f, 58 / 255.0f);
  return colour;
}

const Gdk::RGBA& buttonHoverFill() {
  static const Gdk::RGBA colour = rgba(50 / 255.0f, 50 / 255.0f, 50 / 255.0f);
  return colour;
}

const Gdk::RGBA& buttonPressedFill() {
  static const Gdk::RGBA colour = rgba(35 / 255.0f, 35 / 255.0f, 35 / 255.0f);
  return colour;
}

const Gdk::RGBA& buttonBorder() {
  static const Gdk::RGBA colour = rgba(27 / 255.0f, 27 / 255.0f, 27 / 255.0f);
  return colour;
}

const Gdk::RGBA& scrollSlider() {
  static const Gdk::RGBA colour = withOpacity(controlForeground(), 0.4f);
  return colour;
}

const Gdk::RGBA& textSelection() {
  static const Gdk::RGBA colour = rgba(21 / 255.0f, 83 / 255.0f, 158 / 255.0f, 0.3f);
  return colour;
}

// White at 0.55 × 0.55, an alpha of about 0.30.
const Gdk::RGBA& placeholderText() {
  // The platform dims a placeholder to 0.55 of the secondary text.
  static const Gdk::RGBA colour =
      withOpacity(secondaryForeground(), secondaryForeground().get_alpha() * 0.55f);
  return colour;
}

// Needs a default display, so GTK must be initialised first. A repeated call loads the stylesheet
// again, but the resource, the provider and the signal handler are set up only once.
void install() {
  // The comma expression gives a call without a result a value, so that a static initialiser can
  // run it exactly once.
  static const bool registered = (velmora_register_resource(), true);
  (void)registered;
  const auto display = Gdk::Display::get_default();
  const auto settings = Gtk::Settings::get_for_display(display);
  settings->property_gtk_application_prefer_dark_theme() = true;

  // One provider for the life of the process, loaded again whenever the text size changes.
  static const auto* provider = [&] {
    // Never deleted: the signal handler below keeps this raw pointer and may use it as long as the
    // process runs.
    auto* created = new Glib::RefPtr<Gtk::CssProvider>(Gtk::CssProvider::create());
    Gtk::StyleContext::add_provider_for_display(display, *created,
                                                GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // Captured by value, because the handler runs long after install() and its locals are gone.
    settings->property_gtk_xft_dpi().signal_changed().connect(
        [created, settings] { load(**created, *settings); });
    return created;
  }();
  // The handler covers only later changes, so the first load is made here.
  load(**provider, *settings);

  Gtk::IconTheme::get_for_display(display)->add_resource_path(std::string(resourcePath) + "/icons");
}

// Matches the whole name, case included: "shield.fill" gives "vm-shield-fill-symbolic". A name not
// in the table gives an empty view, which callers must expect. The views point at string literals,
// so they stay valid for the life of the process.
std::string_view iconName(std::string_view symbolName) {
  static constexpr std::pair<std::string_view, std::string_view> symbols[] = {
      {"square.grid.2x2.fill", "vm-square-grid-2x2-fill-symbolic"},
      {"shippingbox.fill", "vm-shippingbox-fill-symbolic"},
      {"chart.line.uptrend.xyaxis", "vm-chart-line-uptrend-xyaxis-symbolic"},
      {"shield.fill", "vm-shield-fill-symbolic"},
      {"arrow.triangle.2.circlepath", "vm-arrow-triangle-2-circlepath-symbolic"},
      {"desktopcomputer", "vm-desktopcomputer-symbolic"},
      {"gearshape.fill", "vm-gearshape-fill-symbolic"},
      {"sterlingsign.circle.fill", "vm-sterlingsign-circle-fill-symbolic"},
      {"square.stack.3d.up.fill", "vm-square-stack-3d-up-fill-symbolic"},
      {"shield.lefthalf.filled", "vm-shield-lefthalf-filled-symbolic"},
      {"checkmark.shield.fill", "vm-checkmark-shield-fill-symbolic"},
      {"network.slash", "vm-network-slash-symbolic"},
      {"doc.text.magnifyingglass", "vm-doc-text-magnifyingglass-symbolic"},
  };
  for (const auto& [symbol, icon] : symbols) {
    if (symbol == symbolName) return icon;
  }
  return {};
}

}  // namespace velmora::theme
