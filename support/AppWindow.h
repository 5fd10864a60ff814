#pragma once

#include <memory>

#include "app/MainWindow.h"
#include "theme/ThemeMetrics.h"

namespace velmora::support {

// A new window of the app on `store`, `width` by `height` (its minimum size unless told), shown.
// It has not painted yet: the caller waits for its frames as it needs.
std::unique_ptr<MainWindow> openWindow(VelmoraStore& store, int width = theme::window.minimumWidth,
                                       int height = theme::window.minimumHeight);

}  // namespace velmora::support
