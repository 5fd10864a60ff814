#pragma once

#include <gtkmm/label.h>

#include "widgets/LineSize.h"

namespace velmora {

// A text that wraps, as the design says, yet costs a single-line one whenever it fits. GTK
// lays a wrapping label's text out again at every width it measures or draws it at, which is
// most of a screenful's layout; this one stays single-line, laid out once per text, and turns
// wrapping on only while it is given less than its line's width.
class FittingLabel : public Gtk::Label {
 public:
  FittingLabel();

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  // The text's size on one line, in the label's font, found again only when the text or the
  // font has changed: GTK asks for several sizes of each label in a frame.
  void lineSize(int& width, int& height) const;
  // Its height wrapped at `width`, narrower than its line.
  int wrappedHeight(int width) const;

  mutable LineSize line_;
};

}  // namespace velmora
