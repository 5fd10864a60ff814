/*
 * Presents a shared feed as a list model with two fixed lines ahead of the events, so a position
 * and an event index differ by firstEvent. Lines are made on request and not kept here. setFeed()
 * swaps the feed before it announces the change, because views read the model again while handling
 * the signal.
 */
#include "screens/SecurityFeedList.h"

namespace velmora {

Glib::RefPtr<SecurityLine> SecurityLine::create(const SecurityFeed& feed, std::size_t position) {
  return Glib::make_refptr_for_instance(new SecurityLine(feed, position));
}

// With 3 events, position 4 is event 2 and closes the card; with none, the heading at position 1
// closes it.
SecurityLine::SecurityLine(const SecurityFeed& feed, std::size_t position)
    : kind_(position == 0           ? Kind::stance
            : position < firstEvent ? Kind::heading
                                    : Kind::event),
      closesCard_(position + 1 == firstEvent + feed->size()) {
  if (kind_ == Kind::event) {
    feed_ = feed;
    event_ = position - firstEvent;
  }
}

Glib::RefPtr<SecurityFeedList> SecurityFeedList::create() {
  return Glib::make_refptr_for_instance(new SecurityFeedList);
}

SecurityFeedList::SecurityFeedList()
    : Glib::ObjectBase(typeid(SecurityFeedList)), Gio::ListModel(), Glib::Object() {}

void SecurityFeedList::setFeed(SecurityFeed feed) {
  const std::size_t removed = feed_->size();
  const std::size_t added = feed->size();
  feed_ = std::move(feed);
  if (removed == 0 && added == 0) return;
  // The stance never changes; the heading changes only when it starts or stops closing the card.
  const std::size_t heading = (removed == 0) != (added == 0) ? 1 : 0;
  // Going from 0 to 3 events reports position 1, 1 removed, 4 added; from 3 to 5, position 2, 3
  // removed, 5 added.
  items_changed(static_cast<guint>(SecurityLine::firstEvent - heading),
                static_cast<guint>(removed + heading), static_cast<guint>(added + heading));
}

GType SecurityFeedList::get_item_type_vfunc() {
  return G_TYPE_OBJECT;
}

guint SecurityFeedList::get_n_items_vfunc() {
  return static_cast<guint>(SecurityLine::firstEvent + feed_->size());
}

gpointer SecurityFeedList::get_item_vfunc(guint position) {
  if (position >= get_n_items_vfunc()) return nullptr;
  // The caller takes the one reference.
  const auto line = SecurityLine::create(feed_, position);
  return g_object_ref(line->gobj());
}

}  // namespace velmora
