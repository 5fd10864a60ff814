#pragma once

#include <gdkmm/paintable.h>

#include "model/SecurityEvent.h"
#include "widgets/DrawnRow.h"
#include "widgets/DrawnText.h"

namespace velmora {

// One event of the Security feed: a gold shield, the summary as given, and the severity at the
// trailing edge, drawn by the row itself. The keyboard can reach it, so a screen reader can read
// the feed row by row: the summary, then when, for which product and how grave.
class EventRow : public DrawnRow {
 public:
  EventRow();

  void show(const SecurityEvent& event);

  std::vector<PlacedText> placedTexts() const override;

 protected:
  std::vector<RowPiece> rowPieces() const override;
  void fitPieces(RowLayout& layout) const override;
  void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

 private:
  // The shield as the icon theme has it at the row's scale.
  Gdk::Paintable& shield();

  DrawnText summary_;
  DrawnText severity_;
  Glib::RefPtr<Gdk::Paintable> shield_;
  int shieldScale_ = 0;
};

}  // namespace velmora
