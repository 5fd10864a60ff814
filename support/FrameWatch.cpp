/*
 * Times a window's frames through two handlers on its frame clock: one stamps the start of a
 * frame, the other measures it and tests the condition being waited for. nextFrameWhere runs the
 * main loop itself, so the handlers fire inside its wait and pass the result back through plain
 * fields. The window must be realized before it is watched, since it has no frame clock until
 * then.
 */
#include "support/FrameWatch.h"

#include <glibmm/main.h>

namespace velmora::support {
namespace {

constexpr std::int64_t patience = 5 * G_USEC_PER_SEC;

}  // namespace

FrameWatch::FrameWatch(Gtk::Window& window)
    : clock_(gtk_widget_get_frame_clock(GTK_WIDGET(window.gobj()))) {
  // Holding a reference lets the destructor disconnect its handlers even if the window has gone
  // first.
  g_object_ref(clock_);
  before_ = g_signal_connect(clock_, "before-paint", G_CALLBACK(beforePaint), this);
  after_ = g_signal_connect(clock_, "after-paint", G_CALLBACK(afterPaint), this);
}

FrameWatch::~FrameWatch() {
  g_signal_handler_disconnect(clock_, before_);
  g_signal_handler_disconnect(clock_, after_);
  g_object_unref(clock_);
}

void FrameWatch::beforePaint(GdkFrameClock*, FrameWatch* watch) {
  watch->frameBegan_ = g_get_monotonic_time();
}

void FrameWatch::afterPaint(GdkFrameClock*, FrameWatch* watch) {
  const std::int64_t now = g_get_monotonic_time();
  if (watch->recording_) watch->durations_.push_back(now - watch->frameBegan_);
  // Once a frame is found, later ones in the same wait cannot replace it.
  if (watch->ready_ && !watch->found_ && (*watch->ready_)()) {
    watch->found_ = now;
    watch->foundBegan_ = watch->frameBegan_;
  }
}

std::optional<std::int64_t> FrameWatch::nextFrameWhere(const std::function<bool()>& ready) {
  // Changes come from handling input, before a frame's layout: the first frame painted with the
  // change made is the one that shows it.
  ready_ = &ready;
  // An earlier call's result would otherwise end the loop at once.
  found_.reset();
  const std::int64_t deadline = g_get_monotonic_time() + patience;
  while (!found_ && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, true);
  ready_ = nullptr;
  return found_;
}

void FrameWatch::startRecording() {
  durations_.clear();
  recording_ = true;
}

std::vector<std::int64_t> FrameWatch::stopRecording() {
  recording_ = false;
  return std::move(durations_);
}

}  // namespace velmora::support
