#include "widgets/compat/ViewNote.h"

#include <gtkmm/eventcontrollerfocus.h>

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

ViewNote::ViewNote(Gtk::Widget& view) : view_(view), announcer_(view) {
  auto focus = Gtk::EventControllerFocus::create();
  // The view itself, not a child inside it.
  focus->signal_enter().connect([this, focus = focus.get()] {
    if (focus->is_focus() && !note_.empty()) announcer_.announce(note_);
  });
  view_.add_controller(focus);
}

void ViewNote::show(const Glib::ustring& note) {
  note_ = note;
}

#else

ViewNote::ViewNote(Gtk::Widget& view) : view_(view) {}

// Orca speaks every change of the focused view's description, so only a real one is made.
void ViewNote::show(const Glib::ustring& note) {
  if (note.raw() == note_.raw()) return;
  note_ = note;
  GtkAccessible* accessible = GTK_ACCESSIBLE(view_.gobj());
  if (note_.empty()) {
    gtk_accessible_reset_property(accessible, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(accessible, GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, note_.c_str(),
                                   -1);
  }
}

#endif

}  // namespace velmora::compat
