#pragma once

// Every colour of the design and of the dark appearance GTK does not supply, each written once.
// Plain values: the stylesheet is generated from them without the toolkit, and the widgets read
// them as GDK colours through Theme.h.
namespace velmora::theme {

struct Colour {
  float red;
  float green;
  float blue;
  float alpha = 1;

  constexpr Colour withOpacity(float opacity) const { return {red, green, blue, opacity}; }
};

namespace colours {

// The accent and the near-black fill behind tiles, cards, rows and the search field.
inline constexpr Colour gold{0.96f, 0.72f, 0.18f};
inline constexpr Colour panel{0.055f, 0.065f, 0.075f};

// The platform colours of the dark appearance.
inline constexpr Colour sidebarBackground{0.025f, 0.03f, 0.035f};
inline constexpr Colour standardGreen{48 / 255.0f, 209 / 255.0f, 88 / 255.0f};
inline constexpr Colour secondaryForeground{1, 1, 1, 0.55f};
inline constexpr Colour unselectedRow{1, 1, 1, 0.82f};
inline constexpr Colour divider{1, 1, 1, 0.08f};
inline constexpr Colour topBarBackground{0, 0, 0, 0.92f};

// The accent and white at the opacities the design draws them with.
inline constexpr Colour logoFill = gold.withOpacity(0.14f);
inline constexpr Colour badgeFill = gold.withOpacity(0.16f);
inline constexpr Colour tileStroke{1, 1, 1, 0.06f};
// Where the keyboard focus is.
inline constexpr Colour focusRing = gold.withOpacity(0.9f);

// The platform's controls as its dark appearance draws them (GNOME's): the app draws them itself,
// so that no GTK theme changes them. The text and symbols of buttons and window controls, a
// button's fill at rest, under the pointer and pressed, and its border; the scroll bars' slider;
// selected text, and the placeholder of an empty field.
inline constexpr Colour controlForeground{238 / 255.0f, 238 / 255.0f, 236 / 255.0f};
inline constexpr Colour buttonFill{58 / 255.0f, 58 / 255.0f, 58 / 255.0f};
inline constexpr Colour buttonHoverFill{50 / 255.0f, 50 / 255.0f, 50 / 255.0f};
inline constexpr Colour buttonPressedFill{35 / 255.0f, 35 / 255.0f, 35 / 255.0f};
inline constexpr Colour buttonBorder{27 / 255.0f, 27 / 255.0f, 27 / 255.0f};
inline constexpr Colour scrollSlider = controlForeground.withOpacity(0.4f);
inline constexpr Colour textSelection{21 / 255.0f, 83 / 255.0f, 158 / 255.0f, 0.3f};
// The platform dims a placeholder to 0.55 of the secondary text.
inline constexpr Colour placeholderText =
    secondaryForeground.withOpacity(secondaryForeground.alpha * 0.55f);

}  // namespace colours
}  // namespace velmora::theme
