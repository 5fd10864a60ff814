#pragma once

#include <gtkmm/button.h>

#include "model/ProductApp.h"
#include "widgets/DrawnItem.h"
#include "widgets/DrawnText.h"
#include "widgets/RowShares.h"

namespace velmora {

// One product on the Releases screen: its name in a fixed column, its version, its status and
// its release button, which takes the keyboard focus in its place. It draws its texts itself;
// the button is its one child, and says which product's release it opens.
class ReleaseRow : public DrawnItem {
 public:
  ReleaseRow();
  ~ReleaseRow() override;

  void show(const ProductApp& app);

  Gtk::Button& openRelease() { return *openRelease_; }

  std::vector<PlacedText> placedTexts() const override;

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;
  void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;
  void described(const Glib::ustring& name, const Glib::ustring& description) override;

 private:
  std::vector<RowPiece> rowPieces() const;
  RowLayout layoutAt(int width) const;
  void release();

  DrawnText name_;
  DrawnText version_;
  DrawnText status_;
  Gtk::Button* openRelease_ = nullptr;
};

}  // namespace velmora
