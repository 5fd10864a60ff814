#pragma once

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/LazyList.h"

namespace velmora {

// Every product's version and status, in store order, each with its release button. Only the
// rows in view are built, however many products there are.
class ReleasesView : public ScreenScroll {
 public:
  explicit ReleasesView(VelmoraStore& store);

  Gtk::Widget* list() override { return rows_; }
  void reload() override;

 private:
  VelmoraStore& store_;
  std::shared_ptr<const std::vector<ProductApp>> catalogue_;
  LazyList* rows_ = nullptr;
};

}  // namespace velmora
