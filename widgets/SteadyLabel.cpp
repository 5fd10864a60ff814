/*
 * Widens a label's horizontal request to hold its text in the marked weight. Each horizontal
 * measurement goes through markedWidth(), which lays the text out apart from the label and
 * remembers the width with the text and font it belongs to.
 */
#include "widgets/SteadyLabel.h"

#include <algorithm>
#include <utility>

namespace velmora {

SteadyLabel::SteadyLabel(int markedWeight)
    : Glib::ObjectBase("VelmoraSteadyLabel"), markedWeight_(markedWeight) {}

int SteadyLabel::markedWidth() const {
  auto* self = const_cast<SteadyLabel*>(this);
  const std::string_view text = gtk_label_get_text(self->gobj());
  Pango::FontDescription marked(
      pango_context_get_font_description(gtk_widget_get_pango_context(self->Gtk::Widget::gobj())),
      true);
  // Set on a copy, so the label's own font stays as it is.
  marked.set_weight(static_cast<Pango::Weight>(markedWeight_));
  // Compared in the marked weight: marking the label changes its font's weight and nothing else.
  if (!measuredFont_.gobj() || text != measuredText_ || marked != measuredFont_) {
    // A layout of its own has no width set, so the text is not wrapped.
    const auto layout = self->create_pango_layout(Glib::ustring(text.data(), text.size()));
    layout->set_font_description(marked);
    // The stylesheet's letter tracking and the like, as the label draws them.
    auto attributes = self->get_layout()->get_attributes();
    layout->set_attributes(attributes);
    int ignored = 0;
    layout->get_pixel_size(markedWidth_, ignored);
    // The view points into the label's own text, so the key has to be a copy.
    measuredText_ = text;
    measuredFont_ = std::move(marked);
  }
  return markedWidth_;
}

void SteadyLabel::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                                int& natural, int& minimumBaseline, int& naturalBaseline) const {
  Gtk::Label::measure_vfunc(orientation, forSize, minimum, natural, minimumBaseline,
                            naturalBaseline);
  if (orientation != Gtk::Orientation::HORIZONTAL) return;
  const int width = markedWidth();
  // Only ever raised: a label that already asks for more keeps its own width.
  minimum = std::max(minimum, width);
  natural = std::max(natural, width);
}

}  // namespace velmora
