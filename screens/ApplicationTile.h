#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>

#include "model/ProductApp.h"

namespace velmora {

// One product in the Applications grid: its initial badge, name, category and status, then its
// version, revenue and security status, then its platforms.
class ApplicationTile : public Gtk::Box {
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
