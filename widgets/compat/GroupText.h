#pragma once

#include <gtk/gtk.h>
#include <gtkmm/label.h>

namespace velmora::compat {

// Gives screen readers a widget's texts: its title, and the texts read after it, such as a
// block's other texts. Orca 43 on GTK 4.8 reads a widget's name and then its description, so the
// title names it and the rest describes it. Orca 48, as Debian pairs it with GTK 4.14 and later,
// reads a group's description twice (as the group's text and again after its role) and drops a
// description it judges too like the name ("Verified Breaches", "0, no verified breach data");
// there the name holds every text, which it reads once.
class GroupText {
 public:
  explicit GroupText(Gtk::Widget& widget) : widget_(widget) {}
  ~GroupText() { titleChanged_.disconnect(); }
  GroupText(const GroupText&) = delete;
  GroupText& operator=(const GroupText&) = delete;

  // `title`, a label, names the widget as its text reads now and later.
  void nameAfter(Gtk::Label& title);
  // The texts read after the title, as they read now; empty for none.
  void show(const Glib::ustring& rest);

 private:
  void update();

  Gtk::Widget& widget_;
  Gtk::Label* title_ = nullptr;
  Glib::ustring rest_;
  Glib::ustring shown_;
  sigc::connection titleChanged_;
};

// Whether a text of several lines is read as its label holds it, not line by line: Orca 48 reads
// again, after a group's name, each text inside the group that the name does not hold whole.
constexpr bool textsKeepTheirLines = GTK_CHECK_VERSION(4, 14, 0);

}  // namespace velmora::compat
