#include "support/RoundTrips.h"

#include <gtkmm/native.h>
// X11 after gtkmm: its macros clash with gtkmm's names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <gdk/x11/gdkx.h>

#include <stdexcept>

namespace velmora::support {
namespace {

// Core requests have major opcodes up to 127; extensions' requests take the rest, each kind of
// request named by its minor opcode.
constexpr unsigned char lastCoreRequest = 127;
constexpr unsigned char firstExtensionRequest = 128;
constexpr unsigned char lastExtensionRequest = 255;
constexpr unsigned short lastMinorRequest = 0xffff;

// GTK 4.18 deprecates its X11 backend and names nothing in its place.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

XID windowId(Gtk::Window& window) {
  return gdk_x11_surface_get_xid(gtk_native_get_surface(GTK_NATIVE(window.gobj())));
}

G_GNUC_END_IGNORE_DEPRECATIONS

Display* openDisplay() {
  Display* display = XOpenDisplay(gdk_display_get_name(gdk_display_get_default()));
  if (!display) throw std::runtime_error("counting round trips needs a connection to X");
  return display;
}

}  // namespace

struct RoundTrips::Recording {
  // One connection asks the server to record, the other receives what it records: the second
  // is busy for as long as the recording lasts.
  Display* control = openDisplay();
  Display* data = openDisplay();
  XRecordContext context = 0;
  long long replies = 0;

  static void intercept(XPointer closure, XRecordInterceptData* recorded) {
    auto* self = reinterpret_cast<Recording*>(closure);
    if (recorded->category == XRecordFromServer && recorded->data_len > 0 &&
        recorded->data[0] == X_Reply) {
      ++self->replies;
    }
    XRecordFreeData(recorded);
  }

  ~Recording() {
    if (context) {
      XRecordDisableContext(control, context);
      XRecordFreeContext(control, context);
      XSync(control, False);
    }
    XCloseDisplay(data);
    XCloseDisplay(control);
  }
};

RoundTrips::RoundTrips(Gtk::Window& window) : recording_(std::make_unique<Recording>()) {
  int major = 0, minor = 0;
  if (!XRecordQueryVersion(recording_->control, &major, &minor)) {
    throw std::runtime_error("the X server has no RECORD extension");
  }
  XRecordRange* range = XRecordAllocRange();
  range->core_replies = {X_CreateWindow, lastCoreRequest};
  range->ext_replies = {{firstExtensionRequest, lastExtensionRequest}, {0, lastMinorRequest}};
  // Any resource of a client names the client.
  XRecordClientSpec client = windowId(window);
  recording_->context = XRecordCreateContext(recording_->control, 0, &client, 1, &range, 1);
  XFree(range);
  if (!recording_->context) throw std::runtime_error("the X server would not record");
  XSync(recording_->control, False);
  if (!XRecordEnableContextAsync(recording_->data, recording_->context, &Recording::intercept,
                                 reinterpret_cast<XPointer>(recording_.get()))) {
    throw std::runtime_error("the X server would not start recording");
  }
  // The recording has begun once the server has said so.
  XSync(recording_->control, False);
  XRecordProcessReplies(recording_->data);
}

RoundTrips::~RoundTrips() = default;

long long RoundTrips::count() {
  // The server sends what it recorded before it answers a later request, from anyone: once it has
  // answered this one, every reply so far is on its way.
  XSync(recording_->control, False);
  XRecordProcessReplies(recording_->data);
  return recording_->replies;
}

}  // namespace velmora::support
