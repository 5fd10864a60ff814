#pragma once

#include <giomm/listmodel.h>
#include <glibmm/object.h>

#include <memory>
#include <vector>

#include "model/SecurityEvent.h"

namespace velmora {

using SecurityFeed = std::shared_ptr<const std::vector<SecurityEvent>>;

// One line of the Security screen: the stance tiles, the events card's heading, or one event.
// The heading and the events together make up the card, so each line knows whether it opens or
// closes it.
class SecurityLine : public Glib::Object {
 public:
  enum class Kind { stance, heading, event };

  static Glib::RefPtr<SecurityLine> create(const SecurityFeed& feed, std::size_t position);

  Kind kind() const { return kind_; }
  // The event an event line shows.
  const SecurityEvent& event() const { return (*feed_)[event_]; }
  bool closesCard() const { return closesCard_; }

  static constexpr std::size_t firstEvent = 2;

 protected:
  SecurityLine(const SecurityFeed& feed, std::size_t position);

 private:
  Kind kind_;
  bool closesCard_;
  // Held by event lines only: the stance and the heading outlive many feeds, and must not keep
  // an old one alive.
  SecurityFeed feed_;
  std::size_t event_ = 0;
};

// The Security screen's lines, top to bottom: the stance, the card's heading, then one line per
// event of the feed in array order. Lines are made only when a view asks for them, so a feed of
// any length costs only the lines in view.
class SecurityFeedList : public Gio::ListModel, public Glib::Object {
 public:
  static Glib::RefPtr<SecurityFeedList> create();

  void setFeed(SecurityFeed feed);

 protected:
  SecurityFeedList();

  GType get_item_type_vfunc() override;
  guint get_n_items_vfunc() override;
  gpointer get_item_vfunc(guint position) override;

 private:
  SecurityFeed feed_ = std::make_shared<const std::vector<SecurityEvent>>();
};

}  // namespace velmora
