#pragma once

#include "screens/ScreenScroll.h"

namespace velmora {

// The local-first defaults the app runs under, stated in one card. Nothing here can be changed.
class SettingsView : public ScreenScroll {
 public:
  SettingsView();
};

}  // namespace velmora
