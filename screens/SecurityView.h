#pragma once

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/LazyList.h"

namespace velmora {

// The security stance in three fixed tiles, then every event of the feed in array order, in one
// card. Only the events in view are built, however long the feed is.
class SecurityView : public ScreenScroll {
 public:
  explicit SecurityView(VelmoraStore& store);

  Gtk::Widget* list() override { return events_; }
  void reload() override;

  LazyList& events() { return *events_; }

 private:
  VelmoraStore& store_;
  std::shared_ptr<const std::vector<SecurityEvent>> feed_;
  LazyList* events_ = nullptr;
};

}  // namespace velmora
