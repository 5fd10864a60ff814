#pragma once

#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <sigc++/sigc++.h>

#include <array>
#include <functional>
#include <optional>

#include "app/Section.h"
#include "widgets/WidthFrame.h"

namespace velmora {

// The window's leading column, at the design's width: the brand, one row for each section, and
// the footer. It shows which section is current and tells a screen reader so; a click on a row
// says that its section was chosen, and Home and End move between the first and last row.
class Sidebar : public WidthFrame {
 public:
  // `footerRoom` gives how wide the footer may grow and still keep to one line.
  explicit Sidebar(std::function<int()> footerRoom);

  Gtk::Button& row(Section section) { return *rows_[section.value()]; }

  // Sent when a person clicks a section's row.
  sigc::signal<void(Section)>& sectionChosen() { return sectionChosen_; }

  // Marks `section`'s row as the current section, described to a screen reader as
  // `description`, and unmarks the row marked before.
  void mark(Section section, const Glib::ustring& description);
  // What a screen reader says of a row after its name; nothing if empty.
  void describe(Section section, const Glib::ustring& description);

  // Gives each row the keyboard once, the Command row last, where the keyboard starts: GTK 4.8
  // tells a screen reader of a widget's changes only once the widget has first been focused, all
  // at once after the focus, so a row chosen by its key before it ever had the keyboard would be
  // said to be the current section twice. Called once the sidebar is in its window, before the
  // window shows.
  void focusEachRowOnce();

 private:
  Gtk::Widget& brandHeader();
  Gtk::Button& sectionRow(Section section);
  Glib::RefPtr<Gtk::EventController> firstAndLastRowKeys();
  void markRow(Section section, const Glib::ustring& description);

  std::array<Gtk::Button*, Section::caseCount> rows_{};
  std::array<Gtk::Label*, Section::caseCount> rowTitles_{};
  std::array<Glib::ustring, Section::caseCount> rowDescriptions_{};
  std::optional<Section> marked_;
  sigc::signal<void(Section)> sectionChosen_;
};

}  // namespace velmora
