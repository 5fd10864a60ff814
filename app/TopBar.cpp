#include "app/TopBar.h"

#include <gdk/gdk.h>
#include <glib/gi18n.h>
#include <gtkmm/accelerator.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/windowcontrols.h>

#include <algorithm>
#include <utility>

#include "theme/Theme.h"
#include "widgets/Block.h"
#include "widgets/OneLineEntry.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

// Far longer than any name or category, and short enough that even the costliest text to lay
// out (one letter under hundreds of combining marks) is shown in the frame after its paste.
constexpr int longestSearch = 512;

Gtk::Widget& statusDot() {
  auto& dot = views::shape({"vm-status-dot"});
  dot.set_valign(Gtk::Align::CENTER);
  dot.set_halign(Gtk::Align::CENTER);
  return dot;
}

}  // namespace

TopBar::TopBar(std::function<std::optional<std::size_t>()> applicationsShown) {
  Gtk::Widget& title = titleBlock();
  auto& local = views::line(_("LOCAL"), {"vm-caption", "vm-bold", "vm-green"});
  local.set_valign(Gtk::Align::CENTER);
  // A screen reader reads the mark with the title, as the top bar's state.
  titleBlock_->alsoRead({&local});

  // The platform's window controls at the trailing edge.
  auto& controls = *Gtk::make_managed<Gtk::WindowControls>(Gtk::PackType::END);
  controls.set_valign(Gtk::Align::CENTER);

  auto& bar = views::row(theme::topBar.spacing,
                         {&title, &views::spacer(), &searchBox(), &statusDot(), &local, &controls});
  bar.add_css_class("vm-topbar");
  bar.set_size_request(-1, theme::topBar.height);
  set_child(bar);
  set_vexpand(false);
  announcer_.emplace(*searchField_, std::move(applicationsShown));
}

Gtk::Widget& TopBar::titleBlock() {
  title_ = &views::line({}, {"vm-title2", "vm-bold"});
  path_ = &views::line({}, {"vm-caption", "vm-secondary"});
  // A stop for the keyboard, read as the section and its path: where the person is.
  auto& block = *Gtk::make_managed<Block>(Gtk::Orientation::VERTICAL, theme::topBar.titleSpacing);
  block.append(*title_);
  block.append(*path_);
  block.nameAfter(*title_);
  block.add_css_class("vm-text-stop");
  titleBlock_ = &block;
  block.set_valign(Gtk::Align::CENTER);
  return block;
}

Gtk::Widget& TopBar::searchBox() {
  searchField_ = Gtk::make_managed<Gtk::Entry>();
  searchField_->set_has_frame(false);
  searchField_->set_placeholder_text(_("Search applications"));
  searchField_->set_width_chars(1);
  searchField_->set_hexpand(true);
  searchField_->set_valign(Gtk::Align::CENTER);
  keepOnOneLine(*searchField_, longestSearch);
  gtk_accessible_update_property(GTK_ACCESSIBLE(searchField_->gobj()),
                                 GTK_ACCESSIBLE_PROPERTY_LABEL, _("Search applications"), -1);
  searchField_->signal_changed().connect(sigc::mem_fun(*this, &TopBar::fieldChanged));
  // Escape empties a field with text in it, as GNOME's search fields do, and says so.
  auto keys = Gtk::EventControllerKey::create();
  keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType state) {
        if (key != GDK_KEY_Escape ||
            (state & Gtk::Accelerator::get_default_mod_mask()) != Gdk::ModifierType{} ||
            searchField_->get_text().empty()) {
          return false;
        }
        searchField_->set_text({});
        announcer_->announceCleared();
        return true;
      },
      false);
  searchField_->add_controller(keys);

  auto& box = views::row(0, {searchField_});
  box.add_css_class("vm-search");
  box.set_size_request(-1, theme::topBar.searchHeight);
  // Wider than the design's width only where large text would cut the placeholder short. GTK
  // 4.18's entry leaves its placeholder out of its natural width, where 4.8's counted it, so the
  // field asks for the placeholder's room itself: its text and the field's padding around it.
  const auto placeholderRoom = [this, &box] {
    int boxMinimum = 0, boxNatural = 0, entryMinimum = 0, entryNatural = 0, ignored = 0;
    box.measure(Gtk::Orientation::HORIZONTAL, -1, boxMinimum, boxNatural, ignored, ignored);
    searchField_->measure(Gtk::Orientation::HORIZONTAL, -1, entryMinimum, entryNatural, ignored,
                          ignored);
    int width = 0, height = 0;
    searchField_->create_pango_layout(searchField_->get_placeholder_text())
        ->get_pixel_size(width, height);
    return width + boxNatural - entryNatural;
  };
  auto& frame = WidthFrame::atLeast(box, theme::topBar.searchWidth, placeholderRoom);
  frame.set_valign(Gtk::Align::CENTER);
  return frame;
}

void TopBar::fieldChanged() {
  Glib::ustring text = searchField_->get_text();
  // GTK says the text changed as it empties the field to put a new text in, even a field that was
  // empty. Bytes, not ustring's ==, which collates: slow on a long pasted text, and it calls texts
  // equal that a search tells apart.
  if (text.raw() == search_.get().raw()) return;
  search_.set(std::move(text));
}

void TopBar::show(Section section) {
  shown_ = section;
  title_->set_text(views::ustring(section.rawValue()));
  path_->set_text(pathOf(section));
}

Glib::ustring TopBar::pathOf(Section section) {
  // Translators: the path under the top bar's title; %1 is the section's title.
  return Glib::ustring::compose(_("Velmora / %1"), views::ustring(section.rawValue()));
}

int TopBar::leastWidthForAnySection() const {
  // The title block as wide as the widest section's title or path, whichever section is shown.
  const auto widthOf = [](Gtk::Label& label, const Glib::ustring& text) {
    int width = 0, height = 0;
    label.create_pango_layout(text)->get_pixel_size(width, height);
    return width;
  };
  const auto blockWidth = [&](Section section) {
    return std::max(widthOf(*title_, views::ustring(section.rawValue())),
                    widthOf(*path_, pathOf(section)));
  };
  int widest = 0;
  for (Section section : Section::allCases()) widest = std::max(widest, blockWidth(section));
  int least = 0, natural = 0, ignored = 0;
  measure(Gtk::Orientation::HORIZONTAL, -1, least, natural, ignored, ignored);
  return least - blockWidth(shown_) + widest;
}

}  // namespace velmora
