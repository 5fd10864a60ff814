#include "widgets/WrappingLabel.h"

namespace velmora {

WrappingLabel::WrappingLabel() : Glib::ObjectBase("VelmoraWrappingLabel") {}

void WrappingLabel::lineSize(int& width, int& height) const {
  auto* self = const_cast<WrappingLabel*>(this);
  const LineSize::Size line = line_.of(*this, [self] {
    // A copy of the label's own layout carries the style's letter spacing; laid out unbounded,
    // it is the line.
    PangoLayout* copy = pango_layout_copy(gtk_label_get_layout(self->gobj()));
    pango_layout_set_width(copy, -1);
    pango_layout_set_ellipsize(copy, PANGO_ELLIPSIZE_NONE);
    int lineWidth = 0, lineHeight = 0;
    pango_layout_get_size(copy, &lineWidth, &lineHeight);
    g_object_unref(copy);
    // Rounded up to whole pixels, as GTK rounds a label's sizes.
    return LineSize::Size{PANGO_PIXELS_CEIL(lineWidth), PANGO_PIXELS_CEIL(lineHeight)};
  });
  width = line.width;
  height = line.height;
}

void WrappingLabel::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                  int& natural, int& minimumBaseline, int& naturalBaseline) const {
  if (orientation == Gtk::Orientation::HORIZONTAL && forSize >= 0 && get_wrap() &&
      get_natural_wrap_mode() == Gtk::NaturalWrapMode::NONE &&
      get_ellipsize() == Pango::EllipsizeMode::NONE && get_width_chars() < 0 &&
      get_max_width_chars() < 0) {
    int lineWidth = 0, lineHeight = 0;
    lineSize(lineWidth, lineHeight);
    // Two lines are at least twice a line's height, less the pixel each may have been rounded
    // up by: anything less holds one line, whatever the width.
    if (forSize <= 2 * lineHeight - 2) {
      minimum = natural = lineWidth;
      minimumBaseline = naturalBaseline = -1;
      return;
    }
  }
  Gtk::Label::measure_vfunc(orientation, forSize, minimum, natural, minimumBaseline,
                            naturalBaseline);
}

}  // namespace velmora
