#pragma once

#include <gtkmm/box.h>
#include <sigc++/sigc++.h>

#include <array>
#include <cstdint>

#include "app/Section.h"
#include "model/VelmoraStore.h"
#include "screens/Screen.h"

namespace velmora {

// The content area of one window. It builds a section's screen on its first visit and keeps it,
// hidden while another section is shown, and shows it again as new: scrolled to the top, with no
// focus inside it, the current search applied and the store as it is now. Building a screen's
// labels is most of what a section change would otherwise cost.
//
// A store change only marks the kept screens stale; the screen in view reads the store in the
// next idle pass, and a hidden one when it is next shown, before its first frame.
class ScreenHost {
 public:
  ScreenHost(VelmoraStore& store, Gtk::Box& area);
  ~ScreenHost();

  ScreenHost(const ScreenHost&) = delete;
  ScreenHost& operator=(const ScreenHost&) = delete;

  // Shows the screen of `section`, built on its first visit; returns it when it was just built.
  Screen* show(Section section, const Glib::ustring& search);
  void setSearch(const Glib::ustring& search);

  Screen& current() { return *kept_[current_].screen; }

 private:
  struct Kept {
    Screen* screen = nullptr;
    // The store's change count when the screen last read it.
    std::uint64_t readAt = 0;
  };

  void storeWillChange();
  void letGoOfHiddenScreens();
  void refresh(Kept& kept);

  VelmoraStore& store_;
  Gtk::Box& area_;
  std::array<Kept, Section::caseCount> kept_{};
  std::size_t current_ = 0;
  std::uint64_t changes_ = 0;
  sigc::connection announcement_;
  sigc::connection pending_;
};

}  // namespace velmora
