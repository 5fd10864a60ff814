/*
 * Builds one CSS text from three parts in a fixed order: colour definitions, the source with its
 * "$name" marks filled in, and the text style rules. The marks are resolved in a single
 * left-to-right scan against a constant table of lengths. Numbers reach the text through
 * cssNumber, so they share one format. The text scale touches only font sizes and letter spacing;
 * the table's lengths stay fixed. Apart from constants there is no shared state, so each call
 * stands alone. Two small functions convert between that scale and GTK's dpi setting, each the
 * inverse of the other up to rounding.
 */
#include "theme/ThemeStylesheet.h"

#include <array>
#include <charconv>
#include <cmath>

#include "theme/Colours.h"
#include "theme/TextStyles.h"
#include "theme/ThemeMetrics.h"

namespace velmora::theme {
namespace {

// GTK's unit of gtk-xft-dpi, and the resolution at which a point is one pixel.
constexpr double dpiUnit = 1024;
constexpr double defaultDpi = 96;
constexpr double channelLevels = 255;

// The name is stored without its "$". The value is in pixels and may be negative, as
// focus-ring-inset is.
struct Length {
  std::string_view name;
  double value;
};

// The lengths the stylesheet names.
constexpr Length lengths[] = {
    {"divider-thickness", dividerThickness},
    {"control-border-width", controlBorderWidth},
    {"window-control-padding", windowControlPadding},
    {"screen-padding", screenPadding},
    {"sidebar-padding", sidebar.padding},
    {"brand-padding-bottom", sidebar.brandPaddingBottom},
    {"logo-size", sidebar.logoSize},
    {"row-padding-vertical", sidebar.rowPaddingVertical},
    {"row-padding-horizontal", sidebar.rowPaddingHorizontal},
    {"row-radius", sidebar.rowRadius},
    {"topbar-padding-horizontal", topBar.paddingHorizontal},
    {"topbar-padding-vertical", topBar.paddingVertical},
    {"search-padding-horizontal", topBar.searchPaddingHorizontal},
    {"search-radius", topBar.searchRadius},
    {"status-dot-size", topBar.statusDotSize},
    {"card-padding", card.padding},
    {"card-radius", card.radius},
    {"metric-padding", metric.padding},
    {"metric-radius", metric.radius},
    {"empty-state-padding", emptyState.padding},
    {"tile-padding", grid.tilePadding},
    {"tile-radius", grid.tileRadius},
    {"event-padding-vertical", security.eventPaddingVertical},
    {"release-row-padding", releases.rowPadding},
    {"release-row-radius", releases.rowRadius},
    {"system-row-padding", systems.rowPadding},
    {"system-row-radius", systems.rowRadius},
    {"focus-ring-width", focusRing.width},
    {"focus-ring-offset", focusRing.offset},
    {"focus-ring-inset", -focusRing.width},
};

std::string px(double value) {
  return cssNumber(value) + "px";
}

// Takes a fraction of full intensity: 0.5 gives 127.5, which rounds to "128". Nothing is clamped
// here, so a fraction above 1 would give a level above 255.
std::string channel(float fraction) {
  return cssNumber(std::round(fraction * channelLevels));
}

std::string colourDefinitions() {
  const std::pair<const char*, Colour> definitions[] = {
      {"vm_gold", colours::gold},
      {"vm_panel", colours::panel},
      {"vm_sidebar", colours::sidebarBackground},
      {"vm_green", colours::standardGreen},
      {"vm_secondary", colours::secondaryForeground},
      {"vm_unselected", colours::unselectedRow},
      {"vm_divider", colours::divider},
      {"vm_topbar", colours::topBarBackground},
      {"vm_logo", colours::logoFill},
      {"vm_focus", colours::focusRing},
      {"vm_control_foreground", colours::controlForeground},
      {"vm_button", colours::buttonFill},
      {"vm_button_hover", colours::buttonHoverFill},
      {"vm_button_pressed", colours::buttonPressedFill},
      {"vm_button_border", colours::buttonBorder},
      {"vm_scroll_slider", colours::scrollSlider},
      {"vm_selection", colours::textSelection},
      {"vm_placeholder", colours::placeholderText},
  };
  std::string out;
  for (const auto& [name, colour] : definitions) {
    // Whole channel levels, rounded to the nearest: a fraction would be cut down by the renderer.
    out += std::string("@define-color ") + name + " rgba(" + channel(colour.red) + ", " +
           channel(colour.green) + ", " + channel(colour.blue) + ", " + cssNumber(colour.alpha) +
           ");\n";
  }
  return out;
}

std::string textStyleRules(double scale) {
  std::string out;
  for (const TextStyle& style : textStyles) {
    // Size grows with the scale while weight does not: a size of 12 at scale 1.25 becomes 15px.
    out += std::string(style.selector) + " { font-size: " + px(style.size * scale) +
           "; font-weight: " + cssNumber(style.weight) + "; }\n";
  }
  // After the styles, so that a named weight replaces the style's own.
  for (const NamedWeight& named : namedWeights) {
    out += std::string(named.selector) + " { font-weight: " + cssNumber(named.weight) + "; }\n";
  }
  for (const Tracking& tracking : trackings) {
    out += std::string(tracking.selector) + " { letter-spacing: " + px(tracking.spacing * scale) +
           "; }\n";
  }
  return out;
}

// The result points into the constant table, so it stays valid; null means no length has exactly
// this name.
const Length* lengthNamed(std::string_view name) {
  for (const Length& length : lengths) {
    if (length.name == name) return &length;
  }
  return nullptr;
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

}  // namespace

std::string cssNumber(double value) {
  // Enough for any double in its shortest form.
  std::array<char, 32> text{};
  // A float's shortest form: the design's fractions (0.55, 1.4) come back as written.
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value));
  (void)error;
  // to_chars writes no terminating zero, so the string is cut at the end it reports.
  return std::string(text.data(), end);
}

double textScaleOf(int xftDpi) {
  // 122880 / 1024 is 120 dots per inch, and 120 / 96 gives 1.25. Both divisors are doubles, so no
  // fraction is lost.
  return xftDpi > 0 ? xftDpi / dpiUnit / defaultDpi : 1.0;
}

int xftDpiFor(double textScale) {
  // The setting is a whole number, so the product is rounded: 1.1 gives 108134.4 and is stored as
  // 108134.
  return static_cast<int>(std::lround(textScale * defaultDpi * dpiUnit));
}

Stylesheet stylesheet(std::string_view source, double textScale) {
  Stylesheet result;
  result.css = colourDefinitions();
  std::size_t start = 0;
  while (start < source.size()) {
    const std::size_t mark = source.find('$', start);
    // With no further "$", mark is npos and the count is huge; substr trims it to the text that
    // remains.
    result.css.append(source.substr(start, mark - start));
    if (mark == std::string_view::npos) break;
    std::size_t end = mark + 1;
    while (end < source.size() && isNameCharacter(source[end])) ++end;
    // The name is the longest run of name characters, hyphens included, so "$card-padding;" looks
    // up "card-padding" and becomes "18px;". A "$" with no such character after it yields an empty
    // name, which is reported as unknown.
    const std::string_view name = source.substr(mark + 1, end - mark - 1);
    if (const Length* length = lengthNamed(name)) {
      result.css += px(length->value);
    } else {
      result.unknownNames.emplace_back(name);
      result.css.append(source.substr(mark, end - mark));
    }
    // The end is at least one past the "$", so every round moves forward and inserted text is not
    // scanned again.
    start = end;
  }
  // Coming last, these rules win over source rules of equal specificity.
  result.css += textStyleRules(textScale);
  return result;
}

}  // namespace velmora::theme
