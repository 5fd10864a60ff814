#pragma once

#include <string>
#include <string_view>
#include <vector>

// Turns the stylesheet in the resources into what GTK loads: the theme's colours defined
// first, each "$name" replaced by the theme's length of that name, and the text styles at the
// user's text scale after it. Numbers are written the same under every process locale.
namespace velmora::theme {

struct Stylesheet {
  std::string css;
  // Each "$name" the theme has no length for; left in place, where GTK will reject it.
  std::vector<std::string> unknownNames;
};

Stylesheet stylesheet(std::string_view source, double textScale);

// A number as CSS reads it: '.' before the fraction, the shortest text that reads back the same.
std::string cssNumber(double value);

// The text scale GTK reports: gtk-xft-dpi (1024ths of a dot per inch) over the default 96.
// A value of zero or less means the setting is unset.
double textScaleOf(int xftDpi);
// The gtk-xft-dpi value that asks for a text scale, as the desktop's text size setting writes it.
int xftDpiFor(double textScale);

}  // namespace velmora::theme
