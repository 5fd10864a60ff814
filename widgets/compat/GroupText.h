#pragma once

#include <gtk/gtk.h>
#include <gtkmm/label.h>

namespace velmora::compat {

// Gives screen readers a group's texts: its title, and its other texts, read after it. Orca 43 on
// GTK 4.8 reads a group's name and then its description, so the title names it and the rest
// describes it. Orca 48, as Debian pairs it with GTK 4.14 and later, reads a group's description
// twice (as the group's text and again after its role) and drops one it judges too like the name
// ("Verified Breaches", "0, no verified breach data"); there the name holds every text, which it
// reads once.
class GroupText {
 public:
  explicit GroupText(Gtk::Widget& group) : group_(group) {}

  // `title` names the group, as its text reads now and later.
  void nameAfter(Gtk::Label& title);
  // Its texts as they read now; `rest` empty reads the title alone.
  void show(const Glib::ustring& title, const Glib::ustring& rest);

 private:
  Gtk::Widget& group_;
  Glib::ustring shown_;
};

}  // namespace velmora::compat
