#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include <vector>

#include "model/VelmoraStore.h"
#include "screens/ScreenScroll.h"
#include "widgets/Block.h"

namespace velmora {

// The portfolio at a glance: four metric tiles, then the first ten products of the catalogue.
class CommandDashboard : public ScreenScroll {
 public:
  explicit CommandDashboard(VelmoraStore& store);

  // Shows the store as it is now, changing only the texts that differ and the rows that come or
  // go: most of a rebuild's cost would be laying out labels anew.
  void reload() override;

 private:
  // One product's row of the priority card, kept and shown again for another product.
  struct ProductRow {
    Gtk::Widget* row;
    Gtk::Label* name;
    Gtk::Label* category;
    Gtk::Label* version;
    Gtk::Label* status;
  };

  Gtk::Widget& metricRow();
  Gtk::Widget& priorityCard();
  ProductRow productRow();
  void resizeRows(std::size_t count);
  static void show(const ProductRow& row, const ProductApp& app);

  VelmoraStore& store_;
  Gtk::Label* trackedProducts_ = nullptr;
  Block* card_ = nullptr;
  std::vector<ProductRow> rows_;
};

}  // namespace velmora
