#include "widgets/LineWithinRoom.h"

#include <algorithm>

namespace velmora {

LineWithinRoom::LineWithinRoom(std::function<int()> room)
    : Glib::ObjectBase("VelmoraLineWithinRoom"), room_(std::move(room)) {}

int LineWithinRoom::lineWidth() const {
  // The label's own layout carries the style's tracking; a copy of it is laid out as the line.
  auto* self = const_cast<LineWithinRoom*>(this);
  PangoLayout* line = pango_layout_copy(gtk_label_get_layout(self->gobj()));
  pango_layout_set_width(line, -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(line, &width, &height);
  // Pango breaks a tracked line given its own width, counting the last letter's tracking too:
  // the line is as wide as the least width that keeps it whole, a pixel or so more.
  const int widest = width + height;
  pango_layout_set_width(line, width * PANGO_SCALE);
  while (pango_layout_get_line_count(line) > 1 && width < widest) {
    pango_layout_set_width(line, ++width * PANGO_SCALE);
  }
  g_object_unref(line);
  return width;
}

void LineWithinRoom::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                   int& natural, int& minimumBaseline, int& naturalBaseline) const {
  Gtk::Label::measure_vfunc(orientation, forSize, minimum, natural, minimumBaseline,
                            naturalBaseline);
  if (orientation != Gtk::Orientation::HORIZONTAL) return;
  const int line = lineWidth();
  if (line <= room_()) {
    minimum = std::max(minimum, line);
    natural = std::max(natural, line);
  }
}

}  // namespace velmora
