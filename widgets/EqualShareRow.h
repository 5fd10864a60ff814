#pragma once

#include <glibmm/extraclassinit.h>
#include <gtkmm/widget.h>

#include <initializer_list>
#include <vector>

#include "widgets/ChildWidgets.h"

namespace velmora {

// Children side by side in equal shares of the row's width, as flexible tiles share a row, each
// in the middle of the row's height at its own height. A child that needs more than its share
// gets what it needs and the others share the rest, so large text widens the one tile whose word
// cannot wrap, rather than every tile, and the window with them.
class EqualShareRow : public Glib::ExtraClassInit, public Gtk::Widget {
 public:
  EqualShareRow(int spacing, std::initializer_list<Gtk::Widget*> children);

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  // Each child's width in a row `width` wide.
  std::vector<int> shares(int width) const;

  int spacing_;
  ChildWidgets children_;
};

}  // namespace velmora
