#pragma once

#include <gtkmm/box.h>

#include <optional>

#include "app/ScreenHost.h"
#include "app/Section.h"
#include "app/Sidebar.h"
#include "app/TopBar.h"
#include "model/VelmoraStore.h"

namespace velmora {

// The whole content of a window: the sidebar, and beside it the top bar over the content area.
// It keeps the window's selected section, and moves the keyboard between the window's parts.
class RootView : public Gtk::Box {
 public:
  using Section = velmora::Section;

  explicit RootView(VelmoraStore& store);

  Section selected() const { return selected_; }
  const Glib::ustring& search() const { return topBar_->search().get(); }

  // What a click on a sidebar row does.
  void select(Section section);
  // What a section's key does: selects it and gives its row the keyboard, so a screen reader
  // says which section is now shown.
  void openFromKeyboard(Section section);
  // Moves the keyboard to the next (1) or previous (-1) part of the window, in the order sidebar,
  // top bar, content, round again: to the current section's row, the search field or the
  // screen's first control.
  void moveToRegion(int step);
  // Lays out ahead, hidden, the next of the screens whose first visit shows a screenful of items,
  // so that a person's first visit to it has little left to do; false once every one is.
  bool prepareNextScreen();

  Sidebar& sidebar() { return *sidebar_; }
  TopBar& topBar() { return *topBar_; }
  // The screen shown, as a widget.
  Gtk::Widget* screen() { return &host_->current().content(); }

 private:
  Gtk::Widget& content();
  // How wide the sidebar's content may grow in the window at its least width.
  int roomBesideTopBar() const;
  void hideFocusRingsOnClick();
  void showFocusRings();
  bool focusRegion(std::size_t region);
  // What a screen reader says of the current section's row.
  Glib::ustring currentDescription();
  void searchChanged();
  std::optional<std::size_t> applicationsShown();

  VelmoraStore& store_;
  Section selected_ = Section::command;
  Sidebar* sidebar_ = nullptr;
  TopBar* topBar_ = nullptr;
  Gtk::Box* content_ = nullptr;
  std::optional<ScreenHost> host_;
  std::size_t prepared_ = 0;
};

}  // namespace velmora
