#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "screens/ScreenScroll.h"

namespace velmora {

// The four desktop systems the portfolio is built for, each with its interface stack. Fixed.
class SystemsView : public ScreenScroll {
 public:
  SystemsView();

  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> systems = {{
      {"macOS", "SwiftUI + AppKit"},
      {"Windows", "Win32"},
      {"Linux", "GTK 4"},
      {"KavOS", "Native compositor adapter"},
  }};
};

}  // namespace velmora
