#include "widgets/Views.h"

#include "theme/Theme.h"
#include "widgets/FittingLabel.h"
#include "widgets/LineWithinRoom.h"
#include "widgets/SteadyLabel.h"
#include "widgets/WrappingLabel.h"

namespace velmora::views {
namespace {

void addStyles(Gtk::Widget& widget, Styles styles) {
  for (const char* style : styles) widget.add_css_class(style);
}

Gtk::Box& stack(Gtk::Orientation orientation, int spacing,
                std::initializer_list<Gtk::Widget*> children) {
  auto& box = *Gtk::make_managed<Gtk::Box>(orientation, spacing);
  for (Gtk::Widget* child : children) box.append(*child);
  return box;
}

}  // namespace

void setStyle(Gtk::Widget& widget, const char* style, bool on) {
  if (on) {
    widget.add_css_class(style);
  } else {
    widget.remove_css_class(style);
  }
}

Gtk::Box& row(int spacing, std::initializer_list<Gtk::Widget*> children) {
  auto& box = stack(Gtk::Orientation::HORIZONTAL, spacing, {});
  fillRow(box, children);
  return box;
}

void fillRow(Gtk::Box& row, std::initializer_list<Gtk::Widget*> children) {
  // Rows centre their children vertically.
  for (Gtk::Widget* child : children) {
    child->set_valign(Gtk::Align::CENTER);
    row.append(*child);
  }
}

Gtk::Box& column(int spacing, std::initializer_list<Gtk::Widget*> children) {
  return stack(Gtk::Orientation::VERTICAL, spacing, children);
}

namespace {

void makeText(Gtk::Label& label, const Glib::ustring& content, Styles styles) {
  label.set_text(content);
  label.set_wrap(true);
  // Between words only: GTK then asks for the widest word as the label's least width.
  label.set_wrap_mode(Pango::WrapMode::WORD);
  // A wrapping label asks for the width of its whole text on one line, and wraps only when its
  // row cannot give it that.
  label.set_natural_wrap_mode(Gtk::NaturalWrapMode::NONE);
  label.set_xalign(0);
  label.set_halign(Gtk::Align::START);
  addStyles(label, styles);
}

}  // namespace

Gtk::Label& text(const Glib::ustring& content, Styles styles) {
  auto& label = *Gtk::make_managed<WrappingLabel>();
  makeText(label, content, styles);
  return label;
}

Gtk::Label& fittingText(const Glib::ustring& content, Styles styles) {
  auto& label = *Gtk::make_managed<FittingLabel>();
  makeText(label, content, styles);
  // It wraps only while it does not fit. The store's texts may hold a word of any length, which
  // no column widens for: such a word alone breaks where its column ends.
  label.set_wrap(false);
  label.set_wrap_mode(Pango::WrapMode::WORD_CHAR);
  return label;
}

Gtk::Label& line(const Glib::ustring& content, Styles styles) {
  auto& label = text(content, styles);
  label.set_wrap(false);
  return label;
}

Gtk::Label& lineWithinRoom(const Glib::ustring& content, std::function<int()> room, Styles styles) {
  auto& label = *Gtk::make_managed<LineWithinRoom>(std::move(room));
  makeText(label, content, styles);
  return label;
}

Gtk::Label& steadyLine(const Glib::ustring& content, int markedWeight, Styles styles) {
  auto& label = *Gtk::make_managed<SteadyLabel>(markedWeight);
  makeText(label, content, styles);
  label.set_wrap(false);
  return label;
}

Gtk::Image& symbol(std::string_view symbolName, Styles styles, int pixelSize) {
  // Symbols decorate the text beside them; assistive technologies read that text instead.
  auto& image = *Gtk::manage(Glib::wrap(GTK_IMAGE(
      g_object_new(GTK_TYPE_IMAGE, "accessible-role", GTK_ACCESSIBLE_ROLE_PRESENTATION, nullptr))));
  image.set_from_icon_name(ustring(theme::iconName(symbolName)));
  image.set_pixel_size(pixelSize > 0 ? pixelSize : theme::textSymbolSize);
  image.set_halign(Gtk::Align::START);
  addStyles(image, styles);
  return image;
}

Gtk::Widget& shape(Styles styles) {
  auto& widget = *Gtk::manage(Glib::wrap(GTK_BOX(
      g_object_new(GTK_TYPE_BOX, "accessible-role", GTK_ACCESSIBLE_ROLE_PRESENTATION, nullptr))));
  addStyles(widget, styles);
  return widget;
}

Gtk::Widget& spacer() {
  auto& space = *Gtk::make_managed<Gtk::Box>();
  space.set_hexpand(true);
  return space;
}

Gtk::Widget& verticalSpacer() {
  auto& space = *Gtk::make_managed<Gtk::Box>();
  space.set_vexpand(true);
  return space;
}

}  // namespace velmora::views
