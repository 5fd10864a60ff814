#include "app/SearchAnnouncer.h"

#include <glib/gi18n.h>
#include <glibmm/main.h>

#include "screens/SearchResult.h"

namespace velmora {
namespace {

// How long typing rests before the count is spoken: long enough not to interrupt a word being
// typed, short enough to follow it.
constexpr unsigned pauseMilliseconds = 500;

}  // namespace

SearchAnnouncer::SearchAnnouncer(Gtk::Entry& field,
                                 std::function<std::optional<std::size_t>()> count)
    : field_(field),
      announcer_(field),
      count_(std::move(count)),
      changed_(
          field.signal_changed().connect(sigc::mem_fun(*this, &SearchAnnouncer::textChanged))) {}

SearchAnnouncer::~SearchAnnouncer() {
  changed_.disconnect();
  pause_.disconnect();
}

void SearchAnnouncer::textChanged() {
  pause_.disconnect();
  announcer_.withdraw();
  pause_ = Glib::signal_timeout().connect(
      [this] {
        announce();
        return false;
      },
      pauseMilliseconds);
}

void SearchAnnouncer::announce() {
  if (const std::optional<std::size_t> count = count_()) {
    announcer_.announce(searchResult(*count, !field_.get_text().empty()));
  }
}

void SearchAnnouncer::announceCleared() {
  pause_.disconnect();
  const std::optional<std::size_t> count = count_();
  const Glib::ustring message =
      // Translators: said by a screen reader as Escape empties the search field; %1 says how many
      // applications are shown again.
      count ? Glib::ustring::compose(_("Search cleared, %1"), searchResult(*count, false))
            : Glib::ustring(_("Search cleared"));
  announcer_.announce(message);
}

}  // namespace velmora
