#pragma once

#include <gtkmm/listview.h>

#include "model/VelmoraStore.h"
#include "screens/ProductList.h"
#include "screens/ScreenScroll.h"
#include "screens/StoreObserver.h"

namespace velmora {

// Every product's version and status, in store order, each with its release button. Only the
// rows in view are built, however many products there are.
class ReleasesView : public ScreenScroll {
 public:
  explicit ReleasesView(VelmoraStore& store);

  Gtk::ListView& list() { return *list_; }

 private:
  void rebuild();

  VelmoraStore& store_;
  Glib::RefPtr<ProductList> products_;
  Gtk::ListView* list_ = nullptr;
  StoreObserver observer_;
};

}  // namespace velmora
