#pragma once

#include <gtkmm/window.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velmora::support {

// Watches the frames a window paints: when each began and when each was on screen, as the
// frame clock reports them. Times are microseconds on the monotonic clock.
class FrameWatch {
 public:
  explicit FrameWatch(Gtk::Window& window);
  ~FrameWatch();

  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

  // Runs the main loop until a frame has been painted after `ready()` became true, and returns
  // when that frame was painted; nothing if none was within a few seconds.
  std::optional<std::int64_t> nextFrameWhere(const std::function<bool()>& ready);

  // When the frame that nextFrameWhere found began.
  std::int64_t lastFrameBegan() const { return foundBegan_; }

  // Records the duration of every frame from now on, begin to paint.
  void startRecording();
  std::vector<std::int64_t> stopRecording();

 private:
  static void beforePaint(GdkFrameClock* clock, FrameWatch* watch);
  static void afterPaint(GdkFrameClock* clock, FrameWatch* watch);

  GdkFrameClock* clock_;
  gulong before_ = 0;
  gulong after_ = 0;
  std::int64_t frameBegan_ = 0;
  const std::function<bool()>* ready_ = nullptr;
  std::optional<std::int64_t> found_;
  std::int64_t foundBegan_ = 0;
  bool recording_ = false;
  std::vector<std::int64_t> durations_;
};

}  // namespace velmora::support
