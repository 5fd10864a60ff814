#pragma once

#include <gtkmm/label.h>

namespace velmora {

// A wrapping text that costs a single-line one whenever it fits: GTK measures a wrapping label
// at several widths, laying its text out each time, which is most of a screenful's layout. This
// one measures its text once on one line; only when it is offered less than that width does it
// ask GTK for the wrapped height.
class FittingLabel : public Gtk::Label {
 public:
  FittingLabel();

 protected:
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;

 private:
  // The text's size on one line, in the label's font.
  void lineSize(int& width, int& height) const;
};

}  // namespace velmora
