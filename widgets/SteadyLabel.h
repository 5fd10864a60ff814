#pragma once

#include <gtkmm/label.h>
#include <pangomm/fontdescription.h>

#include <string>

namespace velmora {

// A one-line text that a heavier weight marks at times, such as the selected row's title. It
// asks for its width in that weight always, so marking it moves nothing beside it, and a column
// as wide as its widest text stays put whichever row is marked.
class SteadyLabel : public Gtk::Label {
 public:
  explicit SteadyLabel(int markedWeight);

 protected:
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;

 private:
  // The text's width in the marked weight, found again only when the text or the font changes
  // other than by the marking.
  int markedWidth() const;

  int markedWeight_;
  mutable std::string measuredText_;
  mutable Pango::FontDescription measuredFont_;
  mutable int markedWidth_ = 0;
};

}  // namespace velmora
