#include "app/AccessibilityBus.h"

#include <gio/gio.h>

namespace velmora {
namespace {

constexpr const char* addressVariable = "AT_SPI_BUS_ADDRESS";

// What an attempt to connect has come to so far.
struct Attempt {
  bool finished = false;
  bool answered = false;
  bool outOfPatience = false;
};

void connected(GObject* /*source*/, GAsyncResult* result, void* data) {
  auto& attempt = *static_cast<Attempt*>(data);
  attempt.finished = true;
  if (GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, nullptr)) {
    attempt.answered = true;
    g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
    g_object_unref(connection);
  }
}

}  // namespace

bool accessibilityBusAnswers(std::chrono::milliseconds patience) {
  const char* address = g_getenv(addressVariable);
  if (!address || !*address) return true;

  // Connected as GTK connects, so a bus that would hold GTK holds this too; in the background,
  // on a context of its own, so that patience can end it.
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GCancellable* cancellable = g_cancellable_new();
  Attempt attempt;
  g_dbus_connection_new_for_address(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancellable, &connected, &attempt);
  GSource* timeout = g_timeout_source_new(static_cast<guint>(patience.count()));
  g_source_set_callback(
      timeout,
      +[](void* data) {
        static_cast<Attempt*>(data)->outOfPatience = true;
        return G_SOURCE_REMOVE;
      },
      &attempt, nullptr);
  g_source_attach(timeout, context);

  while (!attempt.finished && !attempt.outOfPatience) g_main_context_iteration(context, true);
  // A cancelled attempt ends at once: GLib waits on the socket and the cancellable together.
  // Its end is awaited all the same, since it reports to `attempt`.
  g_cancellable_cancel(cancellable);
  while (!attempt.finished) g_main_context_iteration(context, true);

  g_source_destroy(timeout);
  g_source_unref(timeout);
  g_object_unref(cancellable);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  return attempt.answered;
}

void runWithoutAccessibilityBus() {
  // GTK reads it as it makes its first accessible. Set while only GLib's own threads run, which
  // wait on their sockets and read no environment.
  g_setenv("GTK_A11Y", "none", true);
}

}  // namespace velmora
