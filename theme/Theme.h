#pragma once

#include <gdkmm/rgba.h>

#include <string_view>

#include "theme/Colours.h"
#include "theme/TextStyles.h"
#include "theme/ThemeMetrics.h"

namespace velmora::theme {

// The accent and the near-black fill behind tiles, cards, rows and the search field. Each is
// made once, on first use, and only read afterwards.
const Gdk::RGBA& gold();
const Gdk::RGBA& panel();

// The platform colours of the dark appearance that GTK does not supply.
const Gdk::RGBA& sidebarBackground();
const Gdk::RGBA& standardGreen();
const Gdk::RGBA& secondaryForeground();
const Gdk::RGBA& unselectedRow();
const Gdk::RGBA& divider();
const Gdk::RGBA& topBarBackground();

// The accent and white at the opacities the design draws them with.
const Gdk::RGBA& logoFill();
const Gdk::RGBA& badgeFill();
const Gdk::RGBA& tileStroke();
// Where the keyboard focus is.
const Gdk::RGBA& focusRingColour();

// The platform's controls as its dark appearance draws them (GNOME's): the app draws them itself,
// so that no GTK theme changes them. The text and symbols of buttons and window controls, a
// button's fill at rest, under the pointer and pressed, and its border; the scroll bars' slider;
// selected text, and the placeholder of an empty field.
const Gdk::RGBA& controlForeground();
const Gdk::RGBA& buttonFill();
const Gdk::RGBA& buttonHoverFill();
const Gdk::RGBA& buttonPressedFill();
const Gdk::RGBA& buttonBorder();
const Gdk::RGBA& scrollSlider();
const Gdk::RGBA& textSelection();
const Gdk::RGBA& placeholderText();

// Makes the stylesheet and the icon set known to GIO, once for the process. A GtkApplication
// (GTK 4.17 and later) reads its icon folder from them as it starts, before install runs.
void registerResource();

// Loads the stylesheet and the icon set for the whole display and asks for the dark appearance.
// The stylesheet follows the desktop's text size, now and whenever it changes. Installing again
// loads the stylesheet afresh in place of the first.
void install();

// The icon-theme name of a symbol name such as "shield.fill"; empty for a name the set lacks.
std::string_view iconName(std::string_view symbolName);

}  // namespace velmora::theme
