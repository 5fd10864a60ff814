#pragma once

#include <gtkmm/window.h>

#include <memory>

namespace velmora::support {

// Counts a window's round trips to the X server: the requests of the client that made the window
// which the server answered with a reply, each one a wait for the server. The X server's RECORD
// extension reports them from connections of the counter's own, so the count is what the server
// saw and counting adds none: Xlib's own sequence numbers cannot tell a request that waits from
// one that does not, and the client's requests reach the server through both Xlib and XCB.
class RoundTrips {
 public:
  explicit RoundTrips(Gtk::Window& window);
  ~RoundTrips();

  RoundTrips(const RoundTrips&) = delete;
  RoundTrips& operator=(const RoundTrips&) = delete;

  // The replies sent to the window's client since the counter was made, up to every request the
  // server has handled by now.
  long long count();

 private:
  struct Recording;
  std::unique_ptr<Recording> recording_;
};

}  // namespace velmora::support
