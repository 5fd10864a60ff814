#pragma once

#include <gdkmm/rgba.h>
#include <gtkmm/snapshot.h>
#include <gtkmm/widget.h>
#include <pangomm/layout.h>

#include "theme/TextStyles.h"

namespace velmora {

// One text that a widget lays out and draws itself, in one of the theme's text styles, instead
// of holding a label for it: a widget drawing all its texts is one node to style and measure.
// The style's size is taken relative to the widget's own font, which follows the desktop's text
// size, and the text is laid out again only when it or that font changes. A text that wraps does
// so only while it is given less than its line's width, breaking between words, and inside a
// word wider than the whole width.
class DrawnText {
 public:
  enum class Wrap { never, whenNarrow };

  // In the style's own weight unless `weight` names another.
  explicit DrawnText(const theme::TextStyle& style, Wrap wrap = Wrap::never, int weight = 0);

  void setText(const Glib::ustring& text);
  const Glib::ustring& text() const { return text_; }

  // Its size on one line, in `owner`'s font.
  int lineWidth(const Gtk::Widget& owner) const;
  int lineHeight(const Gtk::Widget& owner) const;
  // The least width it can be given: its line's for a text that never wraps, else about a
  // character's.
  int minimumWidth(const Gtk::Widget& owner) const;
  // Its width and height when it is given `width`.
  int widthAt(const Gtk::Widget& owner, int width) const;
  int heightAt(const Gtk::Widget& owner, int width) const;

  // Draws it in `colour` with its leading top corner at (x, y), given `width`; at the right of
  // that width in a right-to-left widget.
  void draw(const Gtk::Widget& owner, Gtk::Snapshot& snapshot, double x, double y, int width,
            const Gdk::RGBA& colour) const;
  // Draws it on one line, centred in a box of `width` by `height` at (x, y).
  void drawCentred(const Gtk::Widget& owner, Gtk::Snapshot& snapshot, double x, double y, int width,
                   int height, const Gdk::RGBA& colour) const;

 private:
  // The layout, made again for a new font or text, and set to `width` (-1: one line).
  Pango::Layout& layoutAt(const Gtk::Widget& owner, int width) const;
  void measureLine(const Gtk::Widget& owner) const;
  static void append(Gtk::Snapshot& snapshot, Pango::Layout& layout, double x, double y,
                     const Gdk::RGBA& colour);

  const theme::TextStyle& style_;
  Wrap wrap_;
  int weight_;
  Glib::ustring text_;
  mutable Glib::RefPtr<Pango::Layout> layout_;
  // What the layout was made for: the owner's font context as it then was, and the text.
  mutable const PangoContext* context_ = nullptr;
  mutable guint contextSerial_ = 0;
  mutable bool textChanged_ = true;
  mutable int layoutWidth_ = -1;
  mutable int lineWidth_ = 0;
  mutable int lineHeight_ = 0;
};

// A text as an item draws it: its box in the item's own coordinates, already mirrored in a
// right-to-left item, and its colour. A centred text is drawn on one line in the middle of its box.
struct PlacedText {
  const DrawnText* text = nullptr;
  graphene_rect_t box{};
  Gdk::RGBA colour;
  bool centred = false;

  PlacedText(const DrawnText& drawn, int x, int y, int width, int height, const Gdk::RGBA& ink,
             bool inTheMiddle = false)
      : text(&drawn),
        box{.origin = {static_cast<float>(x), static_cast<float>(y)},
            .size = {static_cast<float>(width), static_cast<float>(height)}},
        colour(ink),
        centred(inTheMiddle) {}

  void draw(const Gtk::Widget& owner, Gtk::Snapshot& snapshot) const;
};

}  // namespace velmora
