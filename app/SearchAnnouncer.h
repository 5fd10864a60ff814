#pragma once

#include <gtkmm/entry.h>
#include <sigc++/sigc++.h>

#include <cstddef>
#include <functional>
#include <optional>

namespace velmora {

// Tells a screen reader how many applications the search text matches once typing pauses, and how
// many are shown again once the field is emptied: GTK 4.8 has no way to announce, but Orca speaks
// a change of the focused field's description, so the count becomes the field's description. Each
// keystroke clears it first, so the same count after more typing is spoken again, and nothing
// stale is read while typing goes on.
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
  void describe(const Glib::ustring& text);

  Gtk::Entry& field_;
  std::function<std::optional<std::size_t>()> count_;
  sigc::connection changed_;
  sigc::connection pause_;
  bool described_ = false;
};

}  // namespace velmora
