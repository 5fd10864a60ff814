#include "widgets/FittingLabel.h"

#include <algorithm>

namespace velmora {

FittingLabel::FittingLabel() : Glib::ObjectBase("VelmoraFittingLabel") {}

void FittingLabel::lineSize(int& width, int& height) const {
  auto* self = const_cast<FittingLabel*>(this);
  const LineSize::Size line = line_.of(*this, [self] {
    // Single-line, the label's own layout is the line, and GTK draws it as it is.
    const auto layout =
        self->get_wrap() ? self->create_pango_layout(self->get_text()) : self->get_layout();
    LineSize::Size size;
    layout->get_pixel_size(size.width, size.height);
    return size;
  });
  width = line.width;
  height = line.height;
}

int FittingLabel::wrappedHeight(int width) const {
  const auto layout = const_cast<FittingLabel*>(this)->create_pango_layout(get_text());
  layout->set_wrap(get_wrap_mode());
  layout->set_width(width * PANGO_SCALE);
  int ignored = 0, height = 0;
  layout->get_pixel_size(ignored, height);
  return height;
}

Gtk::SizeRequestMode FittingLabel::get_request_mode_vfunc() const {
  // Single-line or not, its height depends on its width.
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void FittingLabel::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                 int& natural, int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  int lineWidth = 0, lineHeight = 0;
  lineSize(lineWidth, lineHeight);
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    // However narrow its room, a wrapping text needs about a character's width.
    const int character = lineHeight / 2;
    minimum = std::min(lineWidth, character);
    natural = lineWidth;
    return;
  }
  minimum = natural = forSize < 0 || forSize >= lineWidth ? lineHeight : wrappedHeight(forSize);
}

void FittingLabel::size_allocate_vfunc(int width, int height, int baseline) {
  int lineWidth = 0, lineHeight = 0;
  lineSize(lineWidth, lineHeight);
  const bool wraps = width < lineWidth;
  if (get_wrap() != wraps) set_wrap(wraps);
  Gtk::Label::size_allocate_vfunc(width, height, baseline);
}

}  // namespace velmora
