#include "widgets/compat/ViewNote.h"

#include <glibmm/main.h>
#include <gtkmm/eventcontrollerfocus.h>

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

ViewNote::ViewNote(Gtk::Widget& view) : announcer_(view) {
  auto focus = Gtk::EventControllerFocus::create();
  // The view itself, not a child inside it; GTK says nothing of entering where the keyboard comes
  // to the view itself, only that the view is the focus.
  focus->property_is_focus().signal_changed().connect([this, focus = focus.get()] {
    if (!focus->is_focus() || note_.empty()) return;
    // GTK meets a widget that takes the keyboard only once the focus is set, and drops what a
    // widget not yet met announces.
    pending_.disconnect();
    pending_ = Glib::signal_idle().connect([this] {
      if (!note_.empty()) announcer_.announce(note_);
      return false;
    });
  });
  view.add_controller(focus);
}

ViewNote::~ViewNote() {
  pending_.disconnect();
}

void ViewNote::show(const Glib::ustring& note) {
  note_ = note;
}

#else

ViewNote::ViewNote(Gtk::Widget& view) : announcer_(view) {}

ViewNote::~ViewNote() = default;

// Orca speaks every change of the focused view's description, so only a real one is made: the
// announcer on GTK 4.8 is the view's description.
void ViewNote::show(const Glib::ustring& note) {
  if (note.raw() == note_.raw()) return;
  note_ = note;
  if (note_.empty()) {
    announcer_.withdraw();
  } else {
    announcer_.announce(note_);
  }
}

#endif

}  // namespace velmora::compat
