#pragma once

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "screens/StoreObserver.h"

namespace velmora {

// The security stance in three fixed tiles, then every event of the feed in array order.
class SecurityView : public ScreenScroll {
 public:
  explicit SecurityView(VelmoraStore& store);

 private:
  void rebuild();
  Gtk::Widget& eventsCard();

  VelmoraStore& store_;
  StoreObserver observer_;
};

}  // namespace velmora
