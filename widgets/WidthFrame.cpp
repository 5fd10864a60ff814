/*
 * Lays out a single child at a width worked out from the child's own horizontal measure, the
 * frame's mode and its stored width. Height measuring and allocation both take that width from
 * childWidth, so the height reported is the one the child needs at the width it then gets. The
 * horizontal measure applies the same limits itself, and its natural width equals childWidth with
 * no offer, so a change to one must be made in the other.
 */
#include "widgets/WidthFrame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

WidthFrame::WidthFrame(Gtk::Widget& child, int width, Mode mode, std::function<int()> wanted)
    : Glib::ObjectBase("VelmoraWidthFrame"),
      // A frame is layout only: assistive technologies see straight through it to its child,
      // rather than an unnamed element called after the widget's type.
      AccessibleRole(GTK_ACCESSIBLE_ROLE_GENERIC),
      children_(*this, {&child}),
      width_(width),
      mode_(mode),
      wanted_(std::move(wanted)) {
  // Setting the flag explicitly, even to false, stops GTK from deriving it from the child: an
  // expanding child would otherwise widen the frame.
  if (mode_ == Mode::exactly || mode_ == Mode::atLeast) set_hexpand(false);
}

WidthFrame& WidthFrame::fixed(Gtk::Widget& child, int width) {
  return *Gtk::make_managed<WidthFrame>(child, width, Mode::exactly);
}

WidthFrame& WidthFrame::atLeast(Gtk::Widget& child, int width, std::function<int()> wanted) {
  return *Gtk::make_managed<WidthFrame>(child, width, Mode::atLeast, std::move(wanted));
}

WidthFrame& WidthFrame::maximum(Gtk::Widget& child, int width) {
  return *Gtk::make_managed<WidthFrame>(child, width, Mode::atMost);
}

WidthFrame& WidthFrame::natural(Gtk::Widget& child) {
  // With the largest int as its bound, the minimum of natural width and bound is the natural
  // width, so this mode shares atMost's sums and differs only in placement.
  return *Gtk::make_managed<WidthFrame>(child, std::numeric_limits<int>::max(), Mode::natural);
}

Gtk::SizeRequestMode WidthFrame::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

// The width the child gets when the frame is offered `offered` (-1: no offer yet).
int WidthFrame::childWidth(int offered) const {
  int minimum = 0, natural = 0, ignored = 0;
  child().measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, ignored, ignored);
  const int wanted = mode_ == Mode::exactly   ? width_
                     : mode_ == Mode::atLeast ? std::max({natural, width_, wantedWidth()})
                                              : std::min(natural, width_);
  // An offer can only narrow the wanted width, and the child's minimum wins over both. At most
  // 600, with a natural width of 900 and a minimum of 120: an offer of 1000 gives 600, 400 gives
  // 400, and 80 gives 120.
  const int room = offered < 0 ? wanted : std::min(wanted, offered);
  return std::max(room, minimum);
}

void WidthFrame::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                               int& natural, int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    int childMinimum = 0, childNatural = 0, ignored = 0;
    child().measure(orientation, -1, childMinimum, childNatural, ignored, ignored);
    if (mode_ == Mode::exactly) {
      minimum = natural = std::max(width_, childMinimum);
    } else if (mode_ == Mode::atLeast) {
      minimum = natural = std::max({width_, childMinimum, childNatural, wantedWidth()});
    } else {
      minimum = childMinimum;
      natural = std::max(childMinimum, std::min(childNatural, width_));
    }
    return;
  }
  int ignored = 0;
  // A forSize of -1 reaches childWidth as no offer, so the height is then the one at the wanted
  // width.
  child().measure(orientation, childWidth(forSize), minimum, natural, ignored, ignored);
}

void WidthFrame::size_allocate_vfunc(int width, int height, int baseline) {
  const int inner = childWidth(width);
  // A bounded column centres its child; the others keep it at the leading edge.
  const int leading = get_direction() == Gtk::TextDirection::RTL ? width - inner : 0;
  // Of 1000 pixels, a child of 600 starts at 200 when centred, and otherwise at 0, or at 400 right
  // to left. A child whose minimum exceeds the frame would give a negative start, so it is held at
  // 0.
  const int x = mode_ == Mode::atMost ? std::max(0, (width - inner) / 2) : std::max(0, leading);
  child().size_allocate(Gtk::Allocation(x, 0, inner, height), baseline);
}

}  // namespace velmora
