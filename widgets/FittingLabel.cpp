#include "widgets/FittingLabel.h"

#include <algorithm>

namespace velmora {

FittingLabel::FittingLabel() : Glib::ObjectBase("VelmoraFittingLabel") {}

void FittingLabel::lineSize(int& width, int& height) const {
  auto* self = const_cast<FittingLabel*>(this);
  // Read in place: GTK asks for sizes many times a frame, and the text seldom changes.
  const std::string_view text = gtk_label_get_text(self->gobj());
  const PangoFontDescription* font =
      pango_context_get_font_description(gtk_widget_get_pango_context(self->Gtk::Widget::gobj()));
  if (!measuredFont_.gobj() || text != measuredText_ ||
      !pango_font_description_equal(font, measuredFont_.gobj())) {
    // Single-line, the label's own layout is the line, and GTK draws it as it is.
    const auto layout = get_wrap()
                            ? self->create_pango_layout(Glib::ustring(text.data(), text.size()))
                            : self->get_layout();
    layout->get_pixel_size(lineWidth_, lineHeight_);
    measuredText_ = text;
    measuredFont_ = Pango::FontDescription(const_cast<PangoFontDescription*>(font), true);
  }
  width = lineWidth_;
  height = lineHeight_;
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
