#pragma once

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "screens/StoreObserver.h"

namespace velmora {

// The portfolio at a glance: four metric tiles, then the first ten products of the catalogue.
class CommandDashboard : public ScreenScroll {
 public:
  explicit CommandDashboard(VelmoraStore& store);

 private:
  void rebuild();
  Gtk::Widget& metricRow();
  Gtk::Widget& priorityCard();

  VelmoraStore& store_;
  StoreObserver observer_;
};

}  // namespace velmora
