#include "app/RootView.h"

#include <glib/gi18n.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/separator.h>
#include <gtkmm/window.h>

#include <array>
#include <utility>

#include "screens/SearchResult.h"
#include "theme/Theme.h"
#include "widgets/LazyList.h"
#include "widgets/Views.h"

namespace velmora {
namespace {

// The screens whose first visit lays out and draws a screenful of items. Not Releases: a row
// made while hidden had Orca read its button's name in place of the row's, now and then, as the
// row took the keyboard.
constexpr std::array<Section, 1> screensToPrepare = {Section::apps};

Gtk::Separator& divider(Gtk::Orientation orientation) {
  auto& line = *Gtk::make_managed<Gtk::Separator>(orientation);
  line.add_css_class("vm-divider");
  return line;
}

}  // namespace

RootView::RootView(VelmoraStore& store) : Gtk::Box(Gtk::Orientation::HORIZONTAL, 0), store_(store) {
  add_css_class("vm-root");
  set_size_request(theme::window.minimumWidth, theme::window.minimumHeight);

  topBar_ = Gtk::make_managed<TopBar>([this] { return applicationsShown(); });
  auto& mainColumn =
      views::column(0, {topBar_, &divider(Gtk::Orientation::HORIZONTAL), &content()});
  mainColumn.set_hexpand(true);
  // After the screen host, which hands the search to the grid: the row then says what it shows.
  topBar_->search().changed().connect([this](const Glib::ustring&) { searchChanged(); });
  sidebar_ = Gtk::make_managed<Sidebar>([this] { return roomBesideTopBar(); });
  sidebar_->sectionChosen().connect(sigc::mem_fun(*this, &RootView::select));
  append(*sidebar_);
  append(divider(Gtk::Orientation::VERTICAL));
  append(mainColumn);

  sidebar_->mark(selected_, currentDescription());
  topBar_->show(selected_);
  host_->show(selected_);
  hideFocusRingsOnClick();
}

Gtk::Widget& RootView::content() {
  content_ = &views::column(0);
  content_->set_hexpand(true);
  content_->set_vexpand(true);
  // The top bar's title names the screens' lists.
  host_.emplace(store_, topBar_->search(), topBar_->title(), *content_);
  return *content_;
}

int RootView::roomBesideTopBar() const {
  return theme::window.minimumWidth - theme::dividerThickness - topBar_->leastWidthForAnySection() -
         2 * theme::sidebar.padding;
}

void RootView::hideFocusRingsOnClick() {
  // A click is pointer use: GTK would go on showing the focus rings of earlier keyboard use, and
  // a field clicked into would wear one.
  auto press = Gtk::GestureClick::create();
  press->set_button(0);
  press->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  press->signal_pressed().connect([this](int, double, double) {
    if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) window->set_focus_visible(false);
  });
  add_controller(press);
}

void RootView::showFocusRings() {
  if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) window->set_focus_visible(true);
}

void RootView::select(Section section) {
  if (section == selected_) return;
  selected_ = section;
  // The screen first, so the row can say what it shows.
  host_->show(section);
  sidebar_->mark(section, currentDescription());
  topBar_->show(section);
}

void RootView::openFromKeyboard(Section section) {
  // Selected before it takes the keyboard, so a screen reader says the row's name and that it is
  // the current section once, as it reads the row.
  select(section);
  sidebar_->row(section).grab_focus();
  showFocusRings();
}

bool RootView::focusRegion(std::size_t region) {
  switch (region) {
    case 0:
      return sidebar_->row(selected_).grab_focus();
    case 1:
      return topBar_->searchField().grab_focus();
    default:
      return content_->child_focus(Gtk::DirectionType::TAB_FORWARD);
  }
}

void RootView::moveToRegion(int step) {
  const std::array<Gtk::Widget*, 3> regions = {sidebar_, topBar_, content_};
  const auto count = static_cast<int>(regions.size());
  int current = step > 0 ? -1 : count;
  if (auto* window = dynamic_cast<Gtk::Window*>(get_root())) {
    if (Gtk::Widget* focus = window->get_focus()) {
      for (int i = 0; i < count; ++i) {
        if (focus == regions[i] || focus->is_ancestor(*regions[i])) current = i;
      }
    }
  }
  // A part with nothing to focus, such as a screen still empty, is passed over.
  for (int tries = 1; tries <= count; ++tries) {
    const int next = ((current + step * tries) % count + count) % count;
    if (focusRegion(static_cast<std::size_t>(next))) break;
  }
  showFocusRings();
}

bool RootView::prepareNextScreen() {
  if (prepared_ == screensToPrepare.size()) return false;
  host_->prepare(screensToPrepare[prepared_++]);
  return prepared_ < screensToPrepare.size();
}

void RootView::searchChanged() {
  // The grid has followed the search: its row tells a screen reader what it shows.
  if (selected_ == Section::apps) sidebar_->describe(Section::apps, currentDescription());
}

Glib::ustring RootView::currentDescription() {
  const Glib::ustring current = _("Current section");
  const std::optional<std::size_t> shown = applicationsShown();
  if (!shown || search().empty()) return current;
  // Coming to the grid narrowed by a search typed elsewhere says what the search leaves.
  // Translators: a sidebar row's state as a screen reader reads it; %1 says how many
  // applications match the search text.
  return Glib::ustring::compose(_("Current section, %1"), searchResult(*shown, true));
}

std::optional<std::size_t> RootView::applicationsShown() {
  // Only the Applications screen shows what the search finds.
  if (selected_ != Section::apps) return std::nullopt;
  if (LazyList* grid = host_->current().list()) return grid->count();
  return std::nullopt;
}

}  // namespace velmora
