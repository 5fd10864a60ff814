#pragma once

// Every length the design states, in points (GTK logical pixels), each written once. The
// widgets read them here and the stylesheet gets them through ThemeStylesheet, so C++, CSS and
// the tests always agree.
namespace velmora::theme {

// The platform's default stack spacing, where the design names none.
inline constexpr int defaultSpacing = 8;
// The hairline of a divider.
inline constexpr int dividerThickness = 1;
// The border of a button.
inline constexpr int controlBorderWidth = 1;
// Each side of a window control's symbol, where GTK's theme gives the control more (GTK 4.24
// marks them as image buttons and pads them 5 a side): as much as GTK 4.18 gives them, so the top
// bar keeps its room at any text size.
inline constexpr int windowControlPadding = 2;
// A symbol image placed in running text, drawn at about the body text's height.
inline constexpr int textSymbolSize = 16;

inline constexpr struct {
  int minimumWidth = 1120;
  int minimumHeight = 720;
} window;

// Around the content of every scrolling screen.
inline constexpr int screenPadding = 22;

inline constexpr struct {
  int width = 240;
  int padding = 18;
  int spacing = 16;
  int brandPaddingBottom = 10;
  int brandSpacing = 12;
  int wordmarkSpacing = 2;
  int logoSize = 40;
  int rowSpacing = 12;
  int rowPaddingVertical = 11;
  int rowPaddingHorizontal = 12;
  int rowRadius = 10;
  int symbolColumnWidth = 20;
} sidebar;

inline constexpr struct {
  int height = 68;
  int paddingHorizontal = 22;
  // The least room above and below its texts: only large text makes the bar taller than its
  // height.
  int paddingVertical = defaultSpacing;
  int spacing = 14;
  int titleSpacing = 2;
  int searchWidth = 260;
  int searchHeight = 36;
  int searchPaddingHorizontal = 12;
  int searchRadius = 9;
  int statusDotSize = 8;
} topBar;

inline constexpr struct {
  int spacing = 12;
  int padding = 18;
  int radius = 14;
} card;

inline constexpr struct {
  int spacing = 8;
  int padding = 16;
  int radius = 14;
  // Between tiles side by side.
  int rowSpacing = 14;
} metric;

inline constexpr struct {
  int spacing = 16;
  int symbolSize = 52;
  int detailMaximumWidth = 560;
  int padding = 60;
} emptyState;

inline constexpr struct {
  int spacing = 18;
  int nameColumnWidth = 210;
} command;

inline constexpr struct {
  int minimumColumnWidth = 290;
  int spacing = 14;
  int tileSpacing = 12;
  int tilePadding = 16;
  int tileRadius = 14;
  int tileStrokeWidth = 1;
  int badgeSize = 48;
  int badgeRadius = 12;
} grid;

// A grid column's least width at a text scale: the part of it that holds a tile's texts grows
// with them, while the tile's padding, badge and the spacing of its first row stay as they are.
constexpr int minimumColumnWidthAt(double textScale) {
  const int fixed = 2 * grid.tilePadding + grid.badgeSize + 3 * defaultSpacing;
  const double texts = (grid.minimumColumnWidth - fixed) * (textScale > 1 ? textScale : 1);
  return fixed + static_cast<int>(texts + 0.5);
}

inline constexpr struct {
  int spacing = 16;
  int eventPaddingVertical = 8;
} security;

inline constexpr struct {
  int spacing = 10;
  int rowPadding = 14;
  int rowRadius = 10;
  int nameColumnWidth = 210;
} releases;

inline constexpr struct {
  int spacing = 12;
  int rowPadding = 18;
  int rowRadius = 12;
} systems;

// The keyboard focus ring: its width, and its gap outside the control it marks.
inline constexpr struct {
  int width = 2;
  int offset = 1;
} focusRing;

}  // namespace velmora::theme
