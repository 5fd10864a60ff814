#pragma once

#include <gtk/gtk.h>
#include <gtkmm/widget.h>

#include "widgets/compat/Announcer.h"

namespace velmora::compat {

// A note on a scroll view, such as why it is empty, that screen readers hear as the keyboard comes
// to the view itself. Orca 43 on GTK 4.8 reads it as the view's description. Orca 48 on GTK 4.18
// reads no description of a scroll view, so from GTK 4.14, which can announce, the note is
// announced as the view takes the keyboard.
class ViewNote {
 public:
  explicit ViewNote(Gtk::Widget& view);
  ~ViewNote();
  ViewNote(const ViewNote&) = delete;
  ViewNote& operator=(const ViewNote&) = delete;

  // The note as it reads now; empty for none.
  void show(const Glib::ustring& note);

 private:
  Glib::ustring note_;
  Announcer announcer_;
#if GTK_CHECK_VERSION(4, 14, 0)
  sigc::connection pending_;
#endif
};

}  // namespace velmora::compat
