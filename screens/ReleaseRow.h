#pragma once

#include <gtkmm/button.h>

#include "model/ProductApp.h"
#include "widgets/ChildWidgets.h"
#include "widgets/DrawnRow.h"
#include "widgets/DrawnText.h"

namespace velmora {

// One product on the Releases screen: its name in a fixed column, its version, its status and
// its release button. It draws its texts itself and takes the keyboard focus; the button is its
// one child, the next stop for Tab, and says which product's release it opens.
class ReleaseRow : public DrawnRow {
 public:
  ReleaseRow();

  void show(const ProductApp& app);

  Gtk::Button& openRelease() { return openRelease_; }

  std::vector<PlacedText> placedTexts() const override;

 protected:
  std::vector<RowPiece> rowPieces() const override;
  void fitPieces(RowLayout& layout) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;
  void snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) override;
  void described(const Glib::ustring& name, const Glib::ustring& description) override;

 private:
  void showButtonToReaders(bool shown);
  DrawnText name_;
  DrawnText version_;
  DrawnText status_;
  Gtk::Button& openRelease_;
  Glib::ustring rowName_;
  Glib::ustring buttonName_;
  bool buttonFocused_ = false;
  ChildWidgets children_;
};

}  // namespace velmora
