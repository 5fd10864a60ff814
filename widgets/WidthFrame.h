#pragma once

#include <gtkmm/widget.h>

#include <functional>

#include "widgets/ChildWidgets.h"
#include "widgets/compat/AccessibleRole.h"

namespace velmora {

// Holds one child at a fixed width, at least a given width, at most a given width, or at most its
// own natural width, however wide the child's text would like to be: a label's natural width
// ignores size requests, so the frame measures the child's height for the width it will really get.
// Its own width never depends on the height it is offered, which spares a row around it GTK 4.8's
// search for the width a wrapping child needs at each of a run of trial heights, laying out every
// text in it at each.
class WidthFrame : public compat::AccessibleRole<>, public Gtk::Widget {
 public:
  enum class Mode { exactly, atLeast, atMost, natural };

  // `wanted`, where given, is a width the child's content needs that its natural width may not
  // count; a frame at least `width` is at least that too.
  WidthFrame(Gtk::Widget& child, int width, Mode mode, std::function<int()> wanted = {});

  static WidthFrame& fixed(Gtk::Widget& child, int width);
  // At `width`, or at the child's natural width or `wanted()` where that is wider.
  static WidthFrame& atLeast(Gtk::Widget& child, int width, std::function<int()> wanted = {});
  static WidthFrame& maximum(Gtk::Widget& child, int width);
  // At the child's natural width, or less where the row has less, at the leading edge.
  static WidthFrame& natural(Gtk::Widget& child);

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  int childWidth(int offered) const;
  int wantedWidth() const { return wanted_ ? wanted_() : 0; }
  Gtk::Widget& child() const { return *children_[0]; }

  ChildWidgets children_;
  int width_;
  Mode mode_;
  std::function<int()> wanted_;
};

}  // namespace velmora
