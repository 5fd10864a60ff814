#include "screens/ReleaseRow.h"

#include <glib/gi18n.h>

#include <algorithm>

#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/RowShares.h"

namespace velmora {
namespace {

// The pieces of the row, in order.
enum Piece { name, version, gap, status, button };

}  // namespace

ReleaseRow::ReleaseRow()
    : Glib::ObjectBase("VelmoraReleaseRow"),
      DrawnItem(Role::listItem),
      name_(theme::body, DrawnText::Wrap::whenNarrow, theme::weight::semibold),
      version_(theme::body, DrawnText::Wrap::whenNarrow),
      status_(theme::body, DrawnText::Wrap::whenNarrow) {
  add_css_class("vm-release-row");
  // The button does nothing yet; it is always enabled.
  openRelease_ = Gtk::make_managed<Gtk::Button>(_("Open Release"));
  openRelease_->set_parent(*this);
  // A managed row is destroyed after its GTK object is disposed: let go of the button then.
  signal_destroy().connect(sigc::mem_fun(*this, &ReleaseRow::release));
}

ReleaseRow::~ReleaseRow() {
  release();
}

void ReleaseRow::release() {
  if (!openRelease_) return;
  openRelease_->unparent();
  openRelease_ = nullptr;
}

void ReleaseRow::show(const ProductApp& app) {
  name_.setText(app.name);
  version_.setText(views::versionText(app.version.str()));
  status_.setText(app.status.str());
  describe(app.name, {version_.text(), status_.text()});
  queue_resize();
}

void ReleaseRow::described(const Glib::ustring& name, const Glib::ustring& description) {
  // Every row's button has the same title; what the row holds tells them apart.
  const Glib::ustring text = name + ", " + description;
  gtk_accessible_update_property(GTK_ACCESSIBLE(openRelease_->gobj()),
                                 GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, text.c_str(), -1);
}

std::vector<RowPiece> ReleaseRow::rowPieces() const {
  const Gtk::Widget& self = *this;
  int buttonMinimum = 0, buttonNatural = 0, ignored = 0;
  openRelease_->measure(Gtk::Orientation::HORIZONTAL, -1, buttonMinimum, buttonNatural, ignored,
                        ignored);
  // The name's column is as wide as the design says, or as its least width where that is more.
  const int column = std::max(theme::releases.nameColumnWidth, name_.minimumWidth(self));
  return {
      {column, column},
      {version_.minimumWidth(self), version_.lineWidth(self)},
      {0, 0, true},
      {status_.minimumWidth(self), status_.lineWidth(self)},
      {buttonMinimum, buttonNatural},
  };
}

RowLayout ReleaseRow::layoutAt(int width) const {
  const Gtk::Widget& self = *this;
  RowLayout layout(rowPieces(), width, theme::defaultSpacing);
  // The name keeps to the leading edge of its column, at most as wide as its line.
  layout.shares[name].width = name_.widthAt(self, layout.shares[name].width);
  layout.heights[name] = name_.heightAt(self, layout.shares[name].width);
  layout.heights[version] = version_.heightAt(self, layout.shares[version].width);
  layout.heights[status] = status_.heightAt(self, layout.shares[status].width);
  int ignored = 0;
  openRelease_->measure(Gtk::Orientation::VERTICAL, layout.shares[button].width, ignored,
                        layout.heights[button], ignored, ignored);
  layout.centre();
  return layout;
}

Gtk::SizeRequestMode ReleaseRow::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void ReleaseRow::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum,
                               int& natural, int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  const std::vector<RowPiece> row = rowPieces();
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = rowMinimum(row, theme::defaultSpacing);
    natural = rowNatural(row, theme::defaultSpacing);
    return;
  }
  minimum = natural =
      layoutAt(forSize >= 0 ? forSize : rowNatural(row, theme::defaultSpacing)).height;
}

void ReleaseRow::size_allocate_vfunc(int width, int /*height*/, int /*baseline*/) {
  const RowLayout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  openRelease_->size_allocate(
      Gtk::Allocation(layout.xOf(button, width, rightToLeft), layout.tops[button],
                      layout.shares[button].width, layout.heights[button]),
      -1);
}

std::vector<PlacedText> ReleaseRow::placedTexts() const {
  const int width = get_width();
  const RowLayout layout = layoutAt(width);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  const auto place = [&](const DrawnText& text, int piece, const Gdk::RGBA& colour) {
    return PlacedText(text, layout.xOf(piece, width, rightToLeft), layout.tops[piece],
                      layout.shares[piece].width, layout.heights[piece], colour);
  };
  return {
      place(name_, name, get_style_context()->get_color()),
      place(version_, version, theme::gold()),
      place(status_, status, theme::secondaryForeground()),
  };
}

void ReleaseRow::snapshot_vfunc(const Glib::RefPtr<Gtk::Snapshot>& snapshot) {
  drawTexts(*snapshot);
  snapshot_child(*openRelease_, snapshot);
}

}  // namespace velmora
