#pragma once

#include <gtkmm/listview.h>

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "screens/SecurityFeedList.h"
#include "screens/StoreObserver.h"

namespace velmora {

// The security stance in three fixed tiles, then every event of the feed in array order, in one
// card. Only the lines in view are built, however long the feed is.
class SecurityView : public ScreenScroll {
 public:
  explicit SecurityView(VelmoraStore& store);

  Gtk::ListView& list() { return *list_; }

 private:
  void rebuild();

  VelmoraStore& store_;
  Glib::RefPtr<SecurityFeedList> lines_;
  Gtk::ListView* list_ = nullptr;
  StoreObserver observer_;
};

}  // namespace velmora
