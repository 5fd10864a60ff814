#include "support/Settle.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

namespace velmora::support {
namespace {

// How long a window may take to tick before the wait gives up on it.
constexpr gint64 framePatience = G_USEC_PER_SEC;

void handlePending() {
  while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, false);
}

// One window's wait for its next tick.
struct Tick {
  GtkWidget* window;
  guint callback = 0;
  bool ticked = false;
};

// Runs the main loop until every mapped window's frame clock has ticked once. A window that does
// not tick in time has its callback taken back, so none fires after this returns.
void tickEveryWindow() {
  std::vector<Tick> ticks;
  GListModel* toplevels = gtk_window_get_toplevels();
  const guint count = g_list_model_get_n_items(toplevels);
  ticks.reserve(count);
  for (guint i = 0; i < count; ++i) {
    auto* window = GTK_WIDGET(g_list_model_get_item(toplevels, i));
    if (!gtk_widget_get_mapped(window)) {
      g_object_unref(window);
      continue;
    }
    Tick& tick = ticks.emplace_back(Tick{window});
    tick.callback = gtk_widget_add_tick_callback(
        window,
        [](GtkWidget*, GdkFrameClock*, gpointer data) {
          static_cast<Tick*>(data)->ticked = true;
          return G_SOURCE_REMOVE;
        },
        &tick, nullptr);
  }
  const auto waiting = [&ticks] {
    for (const Tick& tick : ticks) {
      if (!tick.ticked) return true;
    }
    return false;
  };
  const gint64 deadline = g_get_monotonic_time() + framePatience;
  while (waiting() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, true);
  for (const Tick& tick : ticks) {
    if (!tick.ticked) gtk_widget_remove_tick_callback(tick.window, tick.callback);
    g_object_unref(tick.window);
  }
}

}  // namespace

void settle() {
  // Two ticks: one to lay out what the pending events changed, one to paint it.
  for (int pass = 0; pass < 2; ++pass) {
    handlePending();
    tickEveryWindow();
    handlePending();
  }
}

void pause(int milliseconds) {
  const std::int64_t until = g_get_monotonic_time() + milliseconds * std::int64_t{1000};
  while (g_get_monotonic_time() < until) {
    handlePending();
    g_usleep(1000);
  }
}

}  // namespace velmora::support
