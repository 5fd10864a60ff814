#pragma once

#include <gtkmm/label.h>
#include <pangomm/fontdescription.h>

#include <string>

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
  // The text's size on one line, in the label's font, laid out again only when the text or the
  // font has changed: GTK asks for several sizes of each label in a frame.
  void lineSize(int& width, int& height) const;

  mutable std::string measuredText_;
  mutable Pango::FontDescription measuredFont_;
  mutable int lineWidth_ = 0;
  mutable int lineHeight_ = 0;
};

}  // namespace velmora
