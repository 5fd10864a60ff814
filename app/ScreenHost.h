#pragma once

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

#include <array>
#include <cstdint>

#include "app/Section.h"
#include "base/Observable.h"
#include "model/VelmoraStore.h"
#include "screens/Screen.h"

namespace velmora {

// The content area of one window. It builds a section's screen on its first visit and keeps it,
// hidden while another section is shown, and shows it again as new: scrolled to the top, with no
// focus inside it and the store as it is now. Building a screen's labels is most of what a
// section change would otherwise cost. It hands the window's `search` to the Applications screen
// as it changes, and a screen's list is named by the window's `title`.
//
// A store change only marks the kept screens stale; the screen in view reads the store in the
// next idle pass, and a hidden one when it is next shown, before its first frame.
class ScreenHost {
 public:
  ScreenHost(VelmoraStore& store, const Observable<Glib::ustring>& search, Gtk::Widget& title,
             Gtk::Box& area);
  ~ScreenHost();

  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;

  // Shows the screen of `section`, built on its first visit.
  void show(Section section);
  // Builds the screen of `section` if it is not yet, hidden, and lays out what its first visit
  // would show, as far as it can while hidden.
  void prepare(Section section);

  Screen& current() { return *kept_[current_].screen; }

 private:
  struct Kept {
    Screen* screen = nullptr;
    // The store's change count when the screen last read it.
    std::uint64_t readAt = 0;
  };

  Kept& built(Section section);
  void storeWillChange();
  void searchChanged(const Glib::ustring& search);
  void letGoOfHiddenScreens();
  void refresh(Kept& kept);

  VelmoraStore& store_;
  const Observable<Glib::ustring>& search_;
  Gtk::Widget& title_;
  Gtk::Box& area_;
  std::array<Kept, Section::caseCount> kept_{};
  std::size_t current_ = 0;
  std::uint64_t changes_ = 0;
  sigc::connection announcement_;
  sigc::connection searching_;
  sigc::connection pending_;
};

}  // namespace velmora
