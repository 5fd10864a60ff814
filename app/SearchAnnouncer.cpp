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
      count_(std::move(count)),
      changed_(
          field.signal_changed().connect(sigc::mem_fun(*this, &SearchAnnouncer::textChanged))) {}

SearchAnnouncer::~SearchAnnouncer() {
  changed_.disconnect();
  pause_.disconnect();
}

void SearchAnnouncer::textChanged() {
  pause_.disconnect();
  describe({});
  pause_ = Glib::signal_timeout().connect(
      [this] {
        announce();
        return false;
      },
      pauseMilliseconds);
}

void SearchAnnouncer::announce() {
  if (const std::optional<std::size_t> count = count_()) {
    describe(searchResult(*count, !field_.get_text().empty()));
  }
}

void SearchAnnouncer::announceCleared() {
  pause_.disconnect();
  const std::optional<std::size_t> count = count_();
  // Translators: said by a screen reader as Escape empties the search field; %1 says how many
  // applications are shown again.
  describe(count ? Glib::ustring::compose(_("Search cleared, %1"), searchResult(*count, false))
                 : Glib::ustring(_("Search cleared")));
}

void SearchAnnouncer::describe(const Glib::ustring& text) {
  if (text.empty() && !described_) return;
  described_ = !text.empty();
  if (text.empty()) {
    gtk_accessible_reset_property(GTK_ACCESSIBLE(field_.gobj()),
                                  GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
  } else {
    gtk_accessible_update_property(GTK_ACCESSIBLE(field_.gobj()),
                                   GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, text.c_str(), -1);
  }
}

}  // namespace velmora
