#pragma once

#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include <functional>
#include <initializer_list>
#include <string_view>

// The primitive views every screen is built from: rows and columns, text, symbols, spacers and the
// vertical scroll view. Each returns a managed widget for its parent to own.
namespace velmora::views {

// A style class list such as {"vm-caption", "vm-bold", "vm-secondary"}.
using Styles = std::initializer_list<const char*>;

// A horizontal box whose children are centred vertically.
Gtk::Box& row(int spacing, std::initializer_list<Gtk::Widget*> children = {});
// Appends children to a row of one's own, centred vertically as row's are.
void fillRow(Gtk::Box& row, std::initializer_list<Gtk::Widget*> children);
Gtk::Box& column(int spacing, std::initializer_list<Gtk::Widget*> children = {});

// Adds or removes one style class.
void setStyle(Gtk::Widget& widget, const char* style, bool on);

// A UTF-8 text held as a string_view, for the texts above.
inline Glib::ustring ustring(std::string_view text) {
  return Glib::ustring(std::string(text));
}

// A text shown as given, wrapping between its words when it has no room, leading-aligned.
Gtk::Label& text(const Glib::ustring& content, Styles styles = {});
// The same, laid out single-line whenever it fits its width: for texts of the store in rows and
// tiles that repeat down a list, which usually fit and must still wrap when they do not. A word
// wider than the whole width breaks where the width ends.
Gtk::Label& fittingText(const Glib::ustring& content, Styles styles = {});
// A text that always has room for itself on one line (a title, a badge, a number, a word from a
// fixed set), laid out single-line: a wrapping label is measured at several widths, which costs
// most of a frame's layout.
Gtk::Label& line(const Glib::ustring& content, Styles styles = {});
// The same, always as wide as it is in `markedWeight`, which a style class gives it at times (a
// selected row's title): marking it moves nothing.
// A wrapping text that keeps to one line while `room` holds it (see LineWithinRoom).
Gtk::Label& lineWithinRoom(const Glib::ustring& content, std::function<int()> room,
                           Styles styles = {});

Gtk::Label& steadyLine(const Glib::ustring& content, int markedWeight, Styles styles = {});

// A symbol image from the app's icon set, sized like the text around it unless told.
Gtk::Image& symbol(std::string_view symbolName, Styles styles = {}, int pixelSize = 0);

// A drawn shape with no content of its own, such as a status dot; hidden from assistive
// technologies.
Gtk::Widget& shape(Styles styles);

// An empty view that takes the free width of its row, or the free height of its column.
Gtk::Widget& spacer();
Gtk::Widget& verticalSpacer();

}  // namespace velmora::views
