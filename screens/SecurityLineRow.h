#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <optional>

#include "model/SecurityEvent.h"
#include "screens/SecurityFeedList.h"

namespace velmora {

// One event of the feed: a gold shield, the summary as given, and the severity at the trailing
// edge.
class EventRow : public Gtk::Box {
 public:
  EventRow();

  void show(const SecurityEvent& event);

 private:
  Gtk::Label* summary_ = nullptr;
  Gtk::Label* severity_ = nullptr;
};

// Whatever line of the Security screen a list row is showing; a row given a line of another
// kind builds that kind's content anew.
class SecurityLineRow : public Gtk::Box {
 public:
  SecurityLineRow();

  void show(const SecurityLine& line);

 private:
  void showKind(SecurityLine::Kind kind);

  std::optional<SecurityLine::Kind> kind_;
  Gtk::Widget* content_ = nullptr;
  EventRow* event_ = nullptr;
};

}  // namespace velmora
