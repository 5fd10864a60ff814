#pragma once

#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/windowhandle.h>

#include <cstddef>
#include <functional>
#include <optional>

#include "app/SearchAnnouncer.h"
#include "app/Section.h"
#include "base/Observable.h"

namespace velmora {

class Block;

// The bar over the content area: the section's title and path, the search field and the window
// controls. It drags the window, as the window draws no title bar of its own. It holds the
// window's one copy of the search text, which the Applications screen follows.
class TopBar : public Gtk::WindowHandle {
 public:
  // `applicationsShown` gives how many applications the search leaves in view, or nothing when
  // no screen shows them.
  explicit TopBar(std::function<std::optional<std::size_t>()> applicationsShown);

  Gtk::Label& title() { return *title_; }
  Gtk::Label& path() { return *path_; }
  Gtk::Entry& searchField() { return *searchField_; }
  const Observable<Glib::ustring>& search() const { return search_; }

  // Names `section` as the one shown.
  void show(Section section);
  // The bar's least width with the widest of the section titles in it, so that it never changes
  // with the section shown.
  int leastWidthForAnySection() const;

 private:
  Gtk::Widget& titleBlock();
  Gtk::Widget& searchBox();
  void fieldChanged();
  // The path under the title with `section` shown.
  static Glib::ustring pathOf(Section section);

  Observable<Glib::ustring> search_;
  Section shown_ = Section::command;
  Gtk::Label* title_ = nullptr;
  Gtk::Label* path_ = nullptr;
  Block* titleBlock_ = nullptr;
  Gtk::Entry* searchField_ = nullptr;
  std::optional<SearchAnnouncer> announcer_;
};

}  // namespace velmora
