#pragma once

#include <gtkmm/label.h>

#include <functional>

namespace velmora {

// A text that keeps to one line while the room it is told of holds that line: it then asks for
// its whole line as its least width, so the column it stands in widens for it. In less room it
// wraps between its words as any wrapping label. Its line is measured as it is drawn, letter
// tracking included, which GTK leaves out of a wrapping label's own widths.
class LineWithinRoom : public Gtk::Label {
 public:
  // `room` says how wide the text may ask to be, asked each time the text is measured.
  explicit LineWithinRoom(std::function<int()> room);

 protected:
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;

 private:
  int lineWidth() const;

  std::function<int()> room_;
};

}  // namespace velmora
