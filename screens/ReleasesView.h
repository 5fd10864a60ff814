#pragma once

#include <gtkmm/listview.h>

#include "model/VelmoraStore.h"
#include "screens/ProductList.h"
#include "screens/ScreenScroll.h"

namespace velmora {

// Every product's version and status, in store order, each with its release button. Only the
// rows in view are built, however many products there are.
class ReleasesView : public ScreenScroll {
 public:
  explicit ReleasesView(VelmoraStore& store);

  Gtk::Widget* list() override { return list_; }
  void reload() override;

 private:
  VelmoraStore& store_;
  Glib::RefPtr<ProductList> products_;
  Gtk::ListView* list_ = nullptr;
};

}  // namespace velmora
