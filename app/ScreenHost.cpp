#include "app/ScreenHost.h"

#include <glibmm/main.h>
#include <gtkmm/root.h>

#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "screens/ReleasesView.h"
#include "screens/RevenueView.h"
#include "screens/SecurityView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"

namespace velmora {
namespace {

// The screen of a section, reading the store as it is now. Its content is a managed widget: it
// belongs to the container it is put in.
Screen& buildScreen(Section section, VelmoraStore& store, const Observable<Glib::ustring>& search,
                    Gtk::Widget& title) {
  switch (section.value()) {
    case Section::command:
      return *Gtk::make_managed<CommandDashboard>(store);
    case Section::apps:
      return *Gtk::make_managed<ApplicationsView>(store, search.get(), title);
    case Section::revenue:
      return *Gtk::make_managed<RevenueView>();
    case Section::security:
      return *Gtk::make_managed<SecurityView>(store, title);
    case Section::releases:
      return *Gtk::make_managed<ReleasesView>(store, title);
    case Section::systems:
      return *Gtk::make_managed<SystemsView>();
    case Section::settings:
      break;
  }
  return *Gtk::make_managed<SettingsView>();
}

}  // namespace

ScreenHost::ScreenHost(VelmoraStore& store, const Observable<Glib::ustring>& search,
                       Gtk::Widget& title, Gtk::Box& area)
    : store_(store),
      search_(search),
      title_(title),
      area_(area),
      announcement_(
          store.objectWillChange.connect(sigc::mem_fun(*this, &ScreenHost::storeWillChange))),
      searching_(search.changed().connect(sigc::mem_fun(*this, &ScreenHost::searchChanged))) {}

ScreenHost::~ScreenHost() {
  announcement_.disconnect();
  searching_.disconnect();
  pending_.disconnect();
}

ScreenHost::Kept& ScreenHost::built(Section section) {
  Kept& kept = kept_[section.value()];
  if (!kept.screen) {
    kept.screen = &buildScreen(section, store_, search_, title_);
    kept.screen->nameAfter(title_);
    kept.readAt = changes_;
    kept.screen->content().set_visible(false);
    area_.append(kept.screen->content());
  }
  return kept;
}

void ScreenHost::prepare(Section section) {
  if (section.value() == current_) return;
  Kept& kept = built(section);
  refresh(kept);
  // A screen is shown in the room the shown one has.
  const Gtk::Widget& shown = kept_[current_].screen->content();
  kept.screen->prepare(shown.get_width(), shown.get_height());
}

void ScreenHost::show(Section section) {
  Kept& next = built(section);
  if (Kept& shown = kept_[current_]; shown.screen && shown.screen != next.screen) {
    Gtk::Widget& old = shown.screen->content();
    // Focus left inside a hidden screen would come back with it.
    if (auto* root = old.get_root()) {
      if (Gtk::Widget* focus = root->get_focus(); focus && focus->is_ancestor(old)) {
        root->unset_focus();
      }
    }
    old.set_visible(false);
    gtk_widget_set_focus_child(GTK_WIDGET(area_.gobj()), nullptr);
  }
  current_ = section.value();
  refresh(next);
  next.screen->scrollToTop();
  next.screen->content().set_visible(true);
}

void ScreenHost::storeWillChange() {
  // The store has not changed yet: count the change, and read it once the pass is over.
  ++changes_;
  if (pending_.connected()) return;
  pending_ = Glib::signal_idle().connect([this] {
    refresh(kept_[current_]);
    letGoOfHiddenScreens();
    return false;
  });
}

void ScreenHost::searchChanged(const Glib::ustring& search) {
  if (auto* applications = dynamic_cast<ApplicationsView*>(kept_[Section::apps].screen)) {
    applications->setSearch(search);
  }
}

void ScreenHost::letGoOfHiddenScreens() {
  // A hidden screen still holds the arrays it last read, and would keep a whole replaced
  // catalogue alive for as long as it stays hidden. Dropping it costs nothing now; its next
  // visit builds it afresh from the store as it is then.
  for (std::size_t section = 0; section < kept_.size(); ++section) {
    Kept& kept = kept_[section];
    if (section == current_ || !kept.screen || kept.readAt == changes_) continue;
    area_.remove(kept.screen->content());
    kept = {};
  }
}

void ScreenHost::refresh(Kept& kept) {
  if (!kept.screen || kept.readAt == changes_) return;
  kept.readAt = changes_;
  kept.screen->reload();
}

}  // namespace velmora
