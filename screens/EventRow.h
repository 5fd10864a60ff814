#pragma once

#include <gtkmm/label.h>

#include "model/SecurityEvent.h"
#include "widgets/ItemBox.h"

namespace velmora {

// One event of the Security feed: a gold shield, the summary as given, and the severity at the
// trailing edge. The keyboard can reach it, so a screen reader can read the feed row by row.
class EventRow : public ItemBox {
 public:
  EventRow();

  void show(const SecurityEvent& event);

 private:
  Gtk::Label* summary_ = nullptr;
  Gtk::Label* severity_ = nullptr;
};

}  // namespace velmora
