#pragma once

#include <gtkmm/button.h>
#include <gtkmm/label.h>

#include "model/ProductApp.h"
#include "widgets/ItemBox.h"

namespace velmora {

// One product on the Releases screen: its name in a fixed column, its version, its status and
// its release button, which takes the keyboard focus in its place.
class ReleaseRow : public ItemBox {
 public:
  ReleaseRow();

  void show(const ProductApp& app);

  Gtk::Button& openRelease() { return *openRelease_; }

 private:
  Gtk::Label* name_ = nullptr;
  Gtk::Label* version_ = nullptr;
  Gtk::Label* status_ = nullptr;
  Gtk::Button* openRelease_ = nullptr;
};

}  // namespace velmora
