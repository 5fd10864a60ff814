/*
 * Answers GTK's size requests from a remembered one-line measurement, and leaves to Gtk::Label
 * only the height at widths where the text must wrap.
 */
#include "screens/FittingLabel.h"

#include <algorithm>

namespace velmora {

FittingLabel::FittingLabel() : Glib::ObjectBase("VelmoraFittingLabel") {}

void FittingLabel::lineSize(int& width, int& height) const {
  auto* self = const_cast<FittingLabel*>(this);
  const Pango::FontDescription font = self->get_pango_context()->get_font_description();
  const Glib::ustring text = get_text();
  // Bytes are compared because texts that collate as equal can still differ in width.
  if (!measuredFont_.gobj() || text.raw() != measuredText_ || !(font == measuredFont_)) {
    self->create_pango_layout(text)->get_pixel_size(lineWidth_, lineHeight_);
    measuredText_ = text.raw();
    measuredFont_ = font;
  }
  width = lineWidth_;
  height = lineHeight_;
}

void FittingLabel::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                 int& natural, int& minimumBaseline, int& naturalBaseline) const {
  int lineWidth = 0, lineHeight = 0;
  lineSize(lineWidth, lineHeight);
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    // However narrow its room, a wrapping text needs about a character's width.
    const int character = lineHeight / 2;
    minimum = std::min(lineWidth, character);
    natural = lineWidth;
    minimumBaseline = naturalBaseline = -1;
    return;
  }
  if (forSize < 0 || forSize >= lineWidth) {
    minimum = natural = lineHeight;
    minimumBaseline = naturalBaseline = -1;
    return;
  }
  Gtk::Label::measure_vfunc(orientation, forSize, minimum, natural, minimumBaseline,
                            naturalBaseline);
}

}  // namespace velmora
