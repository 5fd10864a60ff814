#pragma once

#include "screens/EmptyState.h"
#include "screens/Screen.h"

namespace velmora {

// Revenue says what it lacks: no ledger is connected, so no money is shown.
class RevenueView : public EmptyState, public Screen {
 public:
  RevenueView();

  Gtk::Widget& content() override { return *this; }
};

}  // namespace velmora
