/*
 * Defers rebuilds to an idle callback whose connection doubles as the pending flag: while it is
 * connected, further announcements schedule nothing.
 */
#include "screens/StoreObserver.h"

#include <glibmm/main.h>

namespace velmora {

StoreObserver::StoreObserver(VelmoraStore& store, std::function<void()> rebuild)
    : rebuild_(std::move(rebuild)),
      announcement_(
          store.objectWillChange.connect(sigc::mem_fun(*this, &StoreObserver::schedule))) {}

StoreObserver::~StoreObserver() {
  // Both slots use this object, so neither may fire once it is gone.
  announcement_.disconnect();
  pending_.disconnect();
}

void StoreObserver::schedule() {
  if (pending_.connected()) return;
  pending_ = Glib::signal_idle().connect([this] {
    rebuild_();
    return false;
  });
}

}  // namespace velmora
