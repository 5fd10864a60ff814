/*
 * Answers a label's size from the last measurement while its text and its Pango font description
 * both still match the ones stored with it.
 */
#include "widgets/LineSize.h"

#include <string_view>

namespace velmora {

LineSize::Size LineSize::of(const Gtk::Label& label, const std::function<Size()>& measure) {
  auto* self = const_cast<Gtk::Label*>(&label);
  // Read in place: the text seldom changes.
  const std::string_view text = gtk_label_get_text(self->gobj());
  const PangoFontDescription* font =
      pango_context_get_font_description(gtk_widget_get_pango_context(GTK_WIDGET(self->gobj())));
  if (!font_.gobj() || text != text_ || !pango_font_description_equal(font, font_.gobj())) {
    size_ = measure();
    text_ = text;
    // Copied, since the context owns the description and may replace it.
    font_ = Pango::FontDescription(const_cast<PangoFontDescription*>(font), true);
  }
  return size_;
}

}  // namespace velmora
