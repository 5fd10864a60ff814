#pragma once

#include <gdkmm/paintable.h>

#include "model/SecurityEvent.h"
#include "widgets/DrawnItem.h"
#include "widgets/DrawnText.h"
#include "widgets/RowShares.h"

namespace velmora {

// One event of the Security feed: a gold shield, the summary as given, and the severity at the
// trailing edge, drawn by the row itself. The keyboard can reach it, so a screen reader can read
// the feed row by row: the summary, then when, for which product and how grave.
class EventRow : public DrawnItem {
 public:
  EventRow();

  void show(const SecurityEvent& event);

  std::vector<PlacedText> placedTexts() const override;

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

 private:
  std::vector<RowPiece> rowPieces() const;
  RowLayout layoutAt(int width) const;
  // The shield as the icon theme has it at the row's scale.
  Gdk::Paintable& shield();

  DrawnText summary_;
  DrawnText severity_;
  Glib::RefPtr<Gdk::Paintable> shield_;
  int shieldScale_ = 0;
};

}  // namespace velmora
