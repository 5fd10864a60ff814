#pragma once

#include "model/ProductApp.h"
#include "widgets/DrawnItem.h"
#include "widgets/DrawnText.h"
#include "widgets/RowShares.h"

namespace velmora {

// One product in the Applications grid: its initial badge, name, category and status, then its
// version, revenue and security status, then its platforms, with a hairline around it. One
// widget that draws its texts itself: a screenful of tiles is a screenful of nodes to style and
// measure, not ten times as many. The keyboard can reach it, and a screen reader names it after
// its product and reads its other texts and its place in the grid.
class ApplicationTile : public DrawnItem {
 public:
  ApplicationTile();

  void show(const ProductApp& app);

  std::vector<PlacedText> placedTexts() const override;

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;

 private:
  struct Layout;
  // The first row (the badge, the name over the category, the status) and the second (the
  // version, the revenue status, the security status), each shared out as a box shares a row.
  std::vector<RowPiece> headPieces() const;
  std::vector<RowPiece> detailPieces() const;
  // Where each piece goes in a content box `width` wide, left to right.
  Layout layoutAt(int width) const;
  void drawHairline(Gtk::Snapshot& snapshot) const;

  DrawnText initial_;
  DrawnText name_;
  DrawnText category_;
  DrawnText status_;
  DrawnText version_;
  DrawnText revenueStatus_;
  DrawnText securityStatus_;
  DrawnText platforms_;
  bool active_ = false;
};

}  // namespace velmora
