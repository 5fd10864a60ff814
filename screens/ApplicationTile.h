#pragma once

#include <gtkmm/label.h>

#include "model/ProductApp.h"
#include "widgets/ItemBox.h"

namespace velmora {

// One product in the Applications grid: its initial badge, name, category and status, then its
// version, revenue and security status, then its platforms. The keyboard can reach it, and a
// screen reader names it after its product.
class ApplicationTile : public ItemBox {
 public:
  ApplicationTile();

  void show(const ProductApp& app);

 private:
  Gtk::Widget& headRow();
  Gtk::Widget& detailRow();

  Gtk::Label* initial_ = nullptr;
  Gtk::Label* name_ = nullptr;
  Gtk::Label* category_ = nullptr;
  Gtk::Label* status_ = nullptr;
  Gtk::Label* version_ = nullptr;
  Gtk::Label* revenueStatus_ = nullptr;
  Gtk::Label* securityStatus_ = nullptr;
  Gtk::Label* platforms_ = nullptr;
};

}  // namespace velmora
