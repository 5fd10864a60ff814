#include "screens/ReleaseRow.h"

#include <glib/gi18n.h>
#include <gtkmm/eventcontrollerfocus.h>

#include <algorithm>

#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/RowShares.h"
#include "widgets/compat/ReaderVisibility.h"
#include "widgets/compat/WidgetColour.h"

namespace velmora {
namespace {

// The pieces of the row, in order.
enum Piece { name, version, gap, status, button };

}  // namespace

ReleaseRow::ReleaseRow()
    : Glib::ObjectBase("VelmoraReleaseRow"),
      name_(theme::body, DrawnText::Wrap::whenNarrow, theme::weight::semibold),
      version_(theme::body, DrawnText::Wrap::whenNarrow),
      status_(theme::body, DrawnText::Wrap::whenNarrow),
      // The button does nothing yet; it is always enabled.
      openRelease_(*Gtk::make_managed<Gtk::Button>(_("Open Release"))),
      children_(*this, {&openRelease_}) {
  add_css_class("vm-release-row");
  // The row takes the keyboard and is read as its product first; Tab goes on to its button.
  set_focusable(true);
  // Orca reads a focused table cell through its one child with a name, where it has exactly one:
  // the button would speak for the row. It is shown to screen readers only while it has the
  // keyboard, and so is read as itself only then.
  showButtonToReaders(false);
  auto focus = Gtk::EventControllerFocus::create();
  focus->signal_enter().connect([this] { showButtonToReaders(true); });
  focus->signal_leave().connect([this] { showButtonToReaders(false); });
  openRelease_.add_controller(focus);
}

void ReleaseRow::showButtonToReaders(bool shown) {
  buttonFocused_ = shown;
  compat::showToReaders(openRelease_, shown, buttonName_, rowName_);
}

void ReleaseRow::show(const ProductApp& app) {
  name_.setText(app.name);
  version_.setText(views::versionText(app.version.str()));
  status_.setText(app.status.str());
  describe(app.name, {version_.text(), status_.text()});
  queue_resize();
}

void ReleaseRow::described(const Glib::ustring& name, const Glib::ustring& /*description*/) {
  rowName_ = name;
  // Every row's button has the same title; its product tells them apart.
  // Translators: how a screen reader names a release row's button; %1 is the product's name.
  buttonName_ = Glib::ustring::compose(_("Open Release for %1"), name);
  compat::nameForReaders(openRelease_, buttonFocused_, buttonName_, rowName_);
}

std::vector<RowPiece> ReleaseRow::rowPieces() const {
  const Gtk::Widget& self = *this;
  int buttonMinimum = 0, buttonNatural = 0, ignored = 0;
  openRelease_.measure(Gtk::Orientation::HORIZONTAL, -1, buttonMinimum, buttonNatural, ignored,
                       ignored);
  // The name's column is as wide as the design says, or as its least width where that is more.
  return {
      RowPiece::fixed(std::max(theme::releases.nameColumnWidth, name_.minimumWidth(self))),
      {version_.minimumWidth(self), version_.lineWidth(self)},
      freeGap,
      {status_.minimumWidth(self), status_.lineWidth(self)},
      {buttonMinimum, buttonNatural},
  };
}

void ReleaseRow::fitPieces(RowLayout& layout) const {
  const Gtk::Widget& self = *this;
  // The name keeps to the leading edge of its column, at most as wide as its line.
  layout.shares[name].width = name_.widthAt(self, layout.shares[name].width);
  layout.heights[name] = name_.heightAt(self, layout.shares[name].width);
  layout.heights[version] = version_.heightAt(self, layout.shares[version].width);
  layout.heights[status] = status_.heightAt(self, layout.shares[status].width);
  int ignored = 0;
  openRelease_.measure(Gtk::Orientation::VERTICAL, layout.shares[button].width, ignored,
                       layout.heights[button], ignored, ignored);
}

void ReleaseRow::size_allocate_vfunc(int width, int /*height*/, int /*baseline*/) {
  const RowLayout layout = layoutAt(width);
  openRelease_.size_allocate(Gtk::Allocation(xOf(layout, button), layout.tops[button],
                                             layout.shares[button].width, layout.heights[button]),
                             -1);
}

std::vector<PlacedText> ReleaseRow::placedTexts() const {
  const RowLayout layout = layoutAt(get_width());
  return {
      placed(layout, name, name_, compat::colourOf(*this)),
      placed(layout, version, version_, theme::gold()),
      placed(layout, status, status_, theme::secondaryForeground()),
  };
}

void ReleaseRow::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
  drawTexts(*snapshot);
  snapshot_child(openRelease_, snapshot);
}

}  // namespace velmora
