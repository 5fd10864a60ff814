#pragma once

#include <sigc++/sigc++.h>

#include <functional>

#include "model/VelmoraStore.h"

namespace velmora {

// Calls `rebuild` in the next idle pass after the store announces a change, so the screen reads
// the store once the change has been made; many announcements in one pass give one rebuild.
class StoreObserver {
 public:
  StoreObserver(VelmoraStore& store, std::function<void()> rebuild);
  ~StoreObserver();

  StoreObserver(const StoreObserver&) = delete;
  StoreObserver& operator=(const StoreObserver&) = delete;

 private:
  void schedule();

  std::function<void()> rebuild_;
  sigc::connection announcement_;
  sigc::connection pending_;
};

}  // namespace velmora
