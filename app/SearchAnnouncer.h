#pragma once

#include <gtkmm/entry.h>
#include <sigc++/sigc++.h>

#include <cstddef>
#include <functional>
#include <optional>

#include "widgets/compat/Announcer.h"

namespace velmora {

// Tells a screen reader how many applications the search text matches once typing pauses, and how
// many are shown again once the field is emptied, as a message from the field. Each keystroke
// withdraws the last one, so the same count after more typing is spoken again.
class SearchAnnouncer {
 public:
  // `count` gives the number of applications shown for the search, or nothing when no screen
  // shows the search's results.
  SearchAnnouncer(Gtk::Entry& field, std::function<std::optional<std::size_t>()> count);
  ~SearchAnnouncer();

  SearchAnnouncer(const SearchAnnouncer&) = delete;
  SearchAnnouncer& operator=(const SearchAnnouncer&) = delete;

  // Says at once that the field has been emptied, and how many applications are shown again.
  void announceCleared();

 private:
  void textChanged();
  void announce();

  Gtk::Entry& field_;
  compat::Announcer announcer_;
  std::function<std::optional<std::size_t>()> count_;
  sigc::connection changed_;
  sigc::connection pause_;
};

}  // namespace velmora
