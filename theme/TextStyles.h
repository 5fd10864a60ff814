#pragma once

#include <string_view>

// The text styles of the design, from the macOS system styles, and the weights it names. Sizes
// are in points at the desktop's default text size; the stylesheet multiplies them by the user's
// text scale.
namespace velmora::theme {

namespace weight {
inline constexpr int regular = 400;
inline constexpr int medium = 500;
inline constexpr int semibold = 600;
inline constexpr int bold = 700;
inline constexpr int black = 900;
}  // namespace weight

struct TextStyle {
  // The CSS selector that carries the style.
  std::string_view selector;
  double size;
  int weight;
};

inline constexpr TextStyle title{".vm-title", 22, weight::regular};
inline constexpr TextStyle title2{".vm-title2", 17, weight::regular};
inline constexpr TextStyle title3{".vm-title3", 15, weight::regular};
inline constexpr TextStyle headline{".vm-headline", 13, weight::bold};
// The default: every text of the window that names no style.
inline constexpr TextStyle body{"window.vm-window, window.vm-window > .vm-root", 13,
                                weight::regular};
inline constexpr TextStyle subheadline{".vm-subheadline", 11, weight::regular};
inline constexpr TextStyle caption{".vm-caption", 10, weight::regular};
inline constexpr TextStyle caption2{".vm-caption2", 10, weight::medium};

inline constexpr TextStyle textStyles[] = {title, title2,      title3,  headline,
                                           body,  subheadline, caption, caption2};

// A weight the design names replaces the style's own.
struct NamedWeight {
  std::string_view selector;
  int weight;
};

inline constexpr NamedWeight namedWeights[] = {
    {".vm-semibold", weight::semibold},
    {".vm-bold", weight::bold},
    {".vm-black", weight::black},
};

// Letter tracking, in points at the default text size; it grows with the text.
struct Tracking {
  std::string_view selector;
  double spacing;
};

inline constexpr Tracking wordmarkTracking{".vm-wordmark", 2};
inline constexpr Tracking footerTracking{".vm-footer", 1.4};

inline constexpr Tracking trackings[] = {wordmarkTracking, footerTracking};

}  // namespace velmora::theme
