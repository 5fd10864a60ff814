/*
 * Lays out one text with Pango and draws it, keeping a single layout between calls. Measuring and
 * drawing both reach it through layoutAt, which rebuilds it for a new font context, measures the
 * text on one line when it has changed, and then sets the wrap width. These const methods change
 * that shared layout, so the reference layoutAt returns has the width asked for only until the
 * next call.
 */
#include "widgets/DrawnText.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

PangoContext* contextOf(const Gtk::Widget& owner) {
  // GTK keeps the context up to date with the widget's style; reading it changes nothing.
  return gtk_widget_get_pango_context(const_cast<GtkWidget*>(owner.gobj()));
}

bool rightToLeft(const Gtk::Widget& owner) {
  return owner.get_direction() == Gtk::TextDirection::RTL;
}

}  // namespace

DrawnText::DrawnText(const theme::TextStyle& style, Wrap wrap, int weight)
    : style_(style), wrap_(wrap), weight_(weight > 0 ? weight : style.weight) {}

void DrawnText::setText(const Glib::ustring& text) {
  if (text.raw() == text_.raw()) return;
  text_ = text;
  textChanged_ = true;
}

Pango::Layout& DrawnText::layoutAt(const Gtk::Widget& owner, int width) const {
  PangoContext* context = contextOf(owner);
  const guint serial = pango_context_get_serial(context);
  // The serial changes when the context itself does, as with a new font; the pointer tells one
  // owner's context from another's.
  if (!layout_ || context != context_ || serial != contextSerial_) {
    layout_ = Glib::wrap(pango_layout_new(context));
    // The owner's font is the body text's at the desktop's text size; the style is sized from it.
    Pango::FontDescription font(pango_context_get_font_description(context), true);
    // The size scales with the owner's font: if the body style were 10 and this one 15, an owner
    // size of 12288 Pango units would give 18432.
    const double size = font.get_size() * style_.size / theme::body.size;
    if (font.get_size_is_absolute()) {
      font.set_absolute_size(std::round(size));
    } else {
      font.set_size(static_cast<int>(std::lround(size)));
    }
    font.set_weight(static_cast<Pango::Weight>(weight_));
    layout_->set_font_description(font);
    layout_->set_wrap(Pango::WrapMode::WORD_CHAR);
    // Wrapped lines keep to the leading edge, as the widget's own direction has it.
    layout_->set_alignment(rightToLeft(owner) ? Pango::Alignment::RIGHT : Pango::Alignment::LEFT);
    context_ = context;
    contextSerial_ = serial;
    // A new layout holds no text yet, so the block below must run even if the text is the same.
    textChanged_ = true;
  }
  if (textChanged_) {
    // The width comes off first, so that the line is measured whole and not as wrapped for an
    // earlier width.
    layout_->set_width(-1);
    layout_->set_text(text_);
    layout_->get_pixel_size(lineWidth_, lineHeight_);
    layoutWidth_ = -1;
    textChanged_ = false;
  }
  const int wanted = wrap_ == Wrap::whenNarrow && width >= 0 && width < lineWidth_ ? width : -1;
  if (wanted != layoutWidth_) {
    layout_->set_width(wanted < 0 ? -1 : wanted * PANGO_SCALE);
    layoutWidth_ = wanted;
  }
  return *layout_.get();
}

void DrawnText::measureLine(const Gtk::Widget& owner) const {
  // Asks for the width already set, so that reading the line's size does not undo the wrapping of
  // an unchanged text.
  layoutAt(owner, layoutWidth_);
}

int DrawnText::lineWidth(const Gtk::Widget& owner) const {
  measureLine(owner);
  return lineWidth_;
}

int DrawnText::lineHeight(const Gtk::Widget& owner) const {
  measureLine(owner);
  return lineHeight_;
}

int DrawnText::minimumWidth(const Gtk::Widget& owner) const {
  measureLine(owner);
  // However narrow its room, a wrapping text needs about a character's width.
  return wrap_ == Wrap::never ? lineWidth_ : std::min(lineWidth_, lineHeight_ / 2);
}

int DrawnText::widthAt(const Gtk::Widget& owner, int width) const {
  measureLine(owner);
  return std::max(minimumWidth(owner), std::min(width, lineWidth_));
}

int DrawnText::heightAt(const Gtk::Widget& owner, int width) const {
  measureLine(owner);
  if (wrap_ == Wrap::never || width >= lineWidth_) return lineHeight_;
  int ignored = 0, height = 0;
  layoutAt(owner, width).get_pixel_size(ignored, height);
  return height;
}

void DrawnText::append(Gtk::Snapshot& snapshot, Pango::Layout& layout, double x, double y,
                       const Gdk::RGBA& colour) {
  const graphene_point_t at{static_cast<float>(std::floor(x)), static_cast<float>(std::floor(y))};
  gtk_snapshot_save(snapshot.gobj());
  gtk_snapshot_translate(snapshot.gobj(), &at);
  gtk_snapshot_append_layout(snapshot.gobj(), layout.gobj(), colour.gobj());
  gtk_snapshot_restore(snapshot.gobj());
}

void DrawnText::draw(const Gtk::Widget& owner, Gtk::Snapshot& snapshot, double x, double y,
                     int width, const Gdk::RGBA& colour) const {
  Pango::Layout& layout = layoutAt(owner, width);
  Pango::Rectangle ink, logical;
  layout.get_pixel_extents(ink, logical);
  // The text's box at the leading edge of its width, as a label lays out its own.
  const int leading = rightToLeft(owner) ? std::max(0, width - logical.get_width()) : 0;
  // Lines aligned right already start inside the layout, so their offset is taken off again: at
  // width 100 with a widest wrapped line of 90, leading and the offset are both 10 and cancel out.
  append(snapshot, layout, x + leading - logical.get_x(), y, colour);
}

void DrawnText::drawCentred(const Gtk::Widget& owner, Gtk::Snapshot& snapshot, double x, double y,
                            int width, int height, const Gdk::RGBA& colour) const {
  // Asking for -1 also takes off any wrapping that an earlier call left on the layout.
  Pango::Layout& layout = layoutAt(owner, -1);
  Pango::Rectangle ink, logical;
  layout.get_pixel_extents(ink, logical);
  append(snapshot, layout, x + (width - logical.get_width()) / 2.0 - logical.get_x(),
         y + (height - logical.get_height()) / 2.0, colour);
}

void PlacedText::draw(const Gtk::Widget& owner, Gtk::Snapshot& snapshot) const {
  const int width = static_cast<int>(box.size.width);
  if (centred) {
    text->drawCentred(owner, snapshot, box.origin.x, box.origin.y, width,
                      static_cast<int>(box.size.height), colour);
  } else {
    text->draw(owner, snapshot, box.origin.x, box.origin.y, width, colour);
  }
}

}  // namespace velmora
