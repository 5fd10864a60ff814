#pragma once

#include <gtkmm/label.h>

#include "widgets/LineSize.h"

namespace velmora {

// A label that wraps between words, measured as GTK measures it but without GTK 4.8's search.
// GTK asks a widget aligned at the start of its room for its width at the height it is given;
// a wrapping label then looks, layout after layout, for the least width that keeps its text
// within that height. Given less than two lines' height, the text keeps to one line at any width
// it may have, so that least width is its line's, which this label knows from one layout of
// its text.
class WrappingLabel : public Gtk::Label {
 public:
  WrappingLabel();

 protected:
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;

 private:
  // The text's size on one line as the label lays it out, found again only when the text or
  // the font has changed.
  void lineSize(int& width, int& height) const;

  mutable LineSize line_;
};

}  // namespace velmora
