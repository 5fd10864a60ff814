#pragma once

#include <gtkmm/listview.h>

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "screens/SecurityFeedList.h"

namespace velmora {

// The security stance in three fixed tiles, then every event of the feed in array order, in one
// card. Only the lines in view are built, however long the feed is.
class SecurityView : public ScreenScroll {
 public:
  explicit SecurityView(VelmoraStore& store);

  Gtk::Widget* list() override { return list_; }
  void reload() override;

 private:
  VelmoraStore& store_;
  Glib::RefPtr<SecurityFeedList> lines_;
  Gtk::ListView* list_ = nullptr;
};

}  // namespace velmora
