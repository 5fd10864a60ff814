#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventcontroller.h>
#include <gtkmm/label.h>

#include <array>
#include <optional>

#include "app/ScreenHost.h"
#include "app/SearchAnnouncer.h"
#include "app/Section.h"
#include "base/Observable.h"
#include "model/VelmoraStore.h"
#include "widgets/Block.h"

namespace velmora {

// The whole content of a window: the sidebar, and beside it the top bar over the content area.
// It owns the window's two pieces of view state, the selected section and the search text.
class RootView : public Gtk::Box {
 public:
  using Section = velmora::Section;

  explicit RootView(VelmoraStore& store);

  Section selected() const { return selected_; }
  const Glib::ustring& search() const { return search_.get(); }

  // Gives each sidebar row the keyboard once, the Command row last, where the keyboard starts:
  // GTK 4.8 tells a screen reader of a widget's changes only once the widget has first been
  // focused, all at once after the focus, so a row chosen by its key before it ever had the
  // keyboard would be said to be the current section twice. Called once the view is in its
  // window, before the window shows.
  void focusEachRowOnce();

  // What a click on a sidebar row does.
  void select(Section section);
  // What a section's key does: selects it and gives its row the keyboard, so a screen reader
  // says which section is now shown.
  void openFromKeyboard(Section section);
  // Moves the keyboard to the next (1) or previous (-1) part of the window, in the order sidebar,
  // top bar, content, round again: to the current section's row, the search field or the
  // screen's first control.
  void moveToRegion(int step);

  // The parts a person looks at and acts on.
  Gtk::Button& sidebarRow(Section section) { return *rows_[section.value()]; }
  Gtk::Entry& searchField() { return *searchField_; }
  Gtk::Label& title() { return *title_; }
  Gtk::Label& path() { return *path_; }
  Gtk::Widget& sidebarView() { return *sidebar_; }
  Gtk::Widget& topBarView() { return *topBar_; }
  // The screen shown, as a widget.
  Gtk::Widget* screen() { return &host_->current().content(); }

 private:
  Gtk::Widget& sidebar();
  Gtk::Widget& brandHeader();
  Glib::RefPtr<Gtk::EventController> firstAndLastRowKeys();
  Gtk::Button& sectionRow(Section section);
  Gtk::Widget& topBar();
  Gtk::Widget& titleBlock();
  Gtk::Widget& searchBox();
  // The path under the top bar's title with `section` shown.
  static Glib::ustring pathOf(Section section);
  // How wide the sidebar's content may grow in the window at its least width, beside a top bar
  // showing the widest of the section titles.
  int roomBesideTopBar() const;
  Gtk::Widget& content();

  void hideFocusRingsOnClick();
  void showFocusRings();
  bool focusRegion(std::size_t region);
  // Shows the selection on the sidebar and in the top bar: on every row, or with `previous`, on
  // the row that was selected before and the one selected now.
  void showSelection(std::optional<Section> previous = std::nullopt);
  void markRow(Section section);
  // What a screen reader says of a sidebar row after its name; nothing if empty.
  void describeRow(Section section, const Glib::ustring& description);
  // What a screen reader says of the current section's row.
  Glib::ustring currentDescription();
  void searchChanged();
  std::optional<std::size_t> applicationsShown();

  VelmoraStore& store_;
  Section selected_ = Section::command;
  // The window's one copy of the search text, which the Applications screen follows.
  Observable<Glib::ustring> search_;

  std::array<Gtk::Button*, 7> rows_{};
  std::array<Gtk::Label*, 7> rowTitles_{};
  std::array<Glib::ustring, 7> rowDescriptions_{};
  Gtk::Entry* searchField_ = nullptr;
  Gtk::Label* title_ = nullptr;
  Gtk::Label* path_ = nullptr;
  Block* titleBlock_ = nullptr;
  Gtk::Widget* sidebar_ = nullptr;
  Gtk::Widget* topBar_ = nullptr;
  Gtk::Box* content_ = nullptr;
  std::optional<ScreenHost> host_;
  std::optional<SearchAnnouncer> announcer_;
};

}  // namespace velmora
