#include "app/WindowIcon.h"

#include <gtk/gtk.h>

#include <memory>

namespace velmora {
namespace {

struct PendingIcon {
  GtkWindow* window;
  Glib::ustring name;
  gulong handler = 0;
};

gboolean setIcon(gpointer data) {
  const auto* pending = static_cast<const PendingIcon*>(data);
  Gtk::Window::set_default_icon_name(pending->name);
  gtk_window_set_icon_name(pending->window, pending->name.c_str());
  return G_SOURCE_REMOVE;
}

void painted(GdkFrameClock* clock, PendingIcon* pending) {
  // Once the frame is done and whatever else waited for it has run. The window is held until
  // then, in case it closes first.
  g_idle_add_full(
      G_PRIORITY_DEFAULT_IDLE, setIcon,
      new PendingIcon{static_cast<GtkWindow*>(g_object_ref(pending->window)), pending->name},
      [](gpointer data) {
        auto* held = static_cast<PendingIcon*>(data);
        g_object_unref(held->window);
        delete held;
      });
  // Last: the pending icon is freed with the handler.
  g_signal_handler_disconnect(clock, pending->handler);
}

}  // namespace

void setIconAfterFirstFrame(Gtk::Window& window, const Glib::ustring& name) {
  window.signal_realize().connect(
      [&window, name] {
        auto pending = std::make_unique<PendingIcon>(PendingIcon{window.gobj(), name});
        GdkFrameClock* clock = gtk_widget_get_frame_clock(GTK_WIDGET(window.gobj()));
        // The pending icon goes with the handler, whether it runs or the clock goes first.
        pending->handler = g_signal_connect_data(
            clock, "after-paint", G_CALLBACK(painted), pending.get(),
            [](gpointer data, GClosure*) { delete static_cast<PendingIcon*>(data); },
            GConnectFlags{});
        pending.release();
      },
      false);
}

}  // namespace velmora
