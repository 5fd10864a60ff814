#pragma once

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "screens/StoreObserver.h"

namespace velmora {

// Every product's version and status, in store order, each with its release button.
class ReleasesView : public ScreenScroll {
 public:
  explicit ReleasesView(VelmoraStore& store);

 private:
  void rebuild();

  VelmoraStore& store_;
  StoreObserver observer_;
};

}  // namespace velmora
