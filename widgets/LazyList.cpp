#include "widgets/LazyList.h"

#include <gdkmm/frameclock.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/eventcontrollerkey.h>

#include <algorithm>

#include "widgets/ListKeys.h"

namespace velmora {
namespace {

// Rows measured after a scroll can move the scroll, which brings other rows into view: a few
// rounds settle any such chain.
constexpr int settlingRounds = 3;

bool isGrid(const LazyList::Layout& layout) {
  return layout.minimumColumnWidth > 0;
}

int heightAt(const Gtk::Widget& cell, int width) {
  int minimum = 0, natural = 0, ignored = 0;
  cell.measure(Gtk::Orientation::VERTICAL, width, minimum, natural, ignored, ignored);
  return std::max(minimum, natural);
}

}  // namespace

LazyList::LazyList(Viewport& viewport, Layout layout, MakeCell make, ShowItem show)
    : Glib::ObjectBase(isGrid(layout) ? "VelmoraLazyGrid" : "VelmoraLazyList"),
      AccessibleRole(isGrid(layout) ? GTK_ACCESSIBLE_ROLE_GRID : GTK_ACCESSIBLE_ROLE_LIST),
      viewport_(viewport),
      layout_(layout),
      pool_(
          *this,
          [this, make = std::move(make)]() -> Gtk::Widget& {
            Gtk::Widget& cell = make();
            // Tab, a click or a screen reader may give the focus to a cell at the edge of the
            // view.
            auto focus = Gtk::EventControllerFocus::create();
            focus->signal_enter().connect([this, &cell] {
              if (const auto position = pool_.positionOf(cell)) scrollTo(*position);
            });
            cell.add_controller(focus);
            return cell;
          },
          std::move(show)),
      geometry_(layout, 0, 0) {
  set_visible(false);
  scrolled_ = viewport_.signalScrolled().connect(sigc::mem_fun(*this, &LazyList::onScrolled));
  auto keys = Gtk::EventControllerKey::create();
  keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType state) { return onKey(key, state); }, false);
  add_controller(keys);
  signal_realize().connect([this] {
    laidOut_ =
        get_frame_clock()->signal_layout().connect(sigc::mem_fun(*this, &LazyList::afterLayout));
  });
  signal_unrealize().connect([this] { laidOut_.disconnect(); });
  // A managed list is destroyed after its GTK object is disposed: let go of the cells then.
  signal_destroy().connect(sigc::mem_fun(*this, &LazyList::release));
}

LazyList::~LazyList() {
  release();
}

void LazyList::release() {
  scrolled_.disconnect();
  laidOut_.disconnect();
  pool_.release();
}

void LazyList::setItems(std::size_t count, KeyOf keyOf) {
  pool_.setItems(count, std::move(keyOf));
  itemsChanged();
}

void LazyList::changeItems(std::size_t count, KeyOf keyOf) {
  pool_.changeItems(count, std::move(keyOf));
  itemsChanged();
}

void LazyList::itemsChanged() {
  geometry_ = ListGeometry(layout_, pool_.count(), width_);
  set_visible(count() > 0);
  if (count() == 0) {
    // A hidden list is not laid out: let go of its cells now.
    showRowsInView(false);
  } else if (!rowMeasured_) {
    // The first item stands for every row until a row is measured, so the list is laid out at
    // about its height from its first frame.
    pool_.beginPass(0, 1);
    pool_.take(0);
    pool_.endPass();
  }
  startMeasuring();
  queue_resize();
}

void LazyList::setLayout(const Layout& layout) {
  layout_ = layout;
  // Columns and row heights hold for one layout: the next allocation finds them again.
  width_ = 0;
  queue_resize();
}

void LazyList::startMeasuring() {
  heights_.reset(geometry_.rows(), estimateAt(width_), layout_.rowSpacing);
  estimated_ = false;
  anchor_.reset();
}

int LazyList::estimateAt(int width) const {
  if (rowMeasured_) return heights_.estimate();
  const Gtk::Widget* first = pool_.cellAt(0);
  if (!first || width <= 0) return 0;
  return heightAt(*first, ListGeometry(layout_, count(), width).columnWidth(0));
}

LazyList::Band LazyList::viewBand() const {
  const auto from = static_cast<std::int64_t>(viewport_.scroll() - topInContent_);
  return {from, from + static_cast<std::int64_t>(viewport_.pageHeight())};
}

int LazyList::showRow(std::size_t row) {
  int height = 0;
  for (std::size_t position = geometry_.firstOf(row); position < geometry_.endOf(row); ++position) {
    CellPool::Cell& cell = pool_.take(position);
    cell.height = heightAt(*cell.widget, geometry_.columnWidth(geometry_.columnOf(position)));
    height = std::max(height, cell.height);
  }
  if (heights_.height(row) != height) heightChanged();
  heights_.measure(row, height);
  return height;
}

void LazyList::heightChanged() {
  // GTK drops a resize queued while a widget is allocated: the list asks again once the window
  // is laid out, and GTK lays it out again before the frame is painted.
  if (allocating_) {
    resizeAfterLayout_ = true;
  } else {
    queue_resize();
  }
}

void LazyList::afterLayout() {
  if (!resizeAfterLayout_) return;
  resizeAfterLayout_ = false;
  queue_resize();
}

void LazyList::showRows(std::size_t first, const Band& band) {
  const bool estimating = !estimated_;
  if (estimating) {
    // Every row not yet seen counts at the height of the first one.
    pool_.beginPass(geometry_.firstOf(first), geometry_.endOf(first));
    heights_.setEstimate(showRow(first));
    estimated_ = true;
    rowMeasured_ = true;
    first = heights_.rowAt(std::max<std::int64_t>(band.top, 0));
  }
  // The rows in view as measured so far, and one more below them.
  std::size_t last = std::min(heights_.rowAt(band.bottom) + 1, geometry_.rows() - 1);
  if (estimating) {
    pool_.expect(geometry_.firstOf(first), geometry_.endOf(last));
  } else {
    pool_.beginPass(geometry_.firstOf(first), geometry_.endOf(last));
  }
  for (std::size_t row = first; row <= last; ++row) {
    showRow(row);
    // Rows shorter than counted leave room for more.
    if (row == last && row + 1 < geometry_.rows() && heights_.top(row) <= band.bottom) ++last;
  }
  pool_.endPass();
}

void LazyList::onScrolled() {
  // The list's own correction of the scroll, below, is part of the scroll it corrects.
  if (correcting_) return;
  // The rows that come into view are shown and measured before the frame is laid out, so none
  // is missing from it, and a correction of the scroll reaches the viewport in time.
  if (width_ > 0) {
    correcting_ = true;
    showRowsInView(true);
    correcting_ = false;
  }
  queue_allocate();
}

void LazyList::showRowsInView(bool keepInPlace) {
  if (count() == 0) {
    pool_.hideAll();
    anchor_.reset();
    return;
  }
  // Measuring rows that scroll in from above moves everything below them; the scroll moves by
  // as much, so the row that was at the top stays put.
  for (int round = 0; round < settlingRounds; ++round) {
    const Band band = viewBand();
    const std::optional<std::int64_t> anchorTop =
        anchor_ ? std::optional(heights_.top(*anchor_)) : std::nullopt;
    const std::size_t first = heights_.rowAt(std::max<std::int64_t>(band.top, 0));
    showRows(first, band);
    const std::int64_t shift = anchorTop ? heights_.top(*anchor_) - *anchorTop : 0;
    const bool anchorInView = anchor_ && heights_.top(*anchor_) < band.bottom + shift &&
                              heights_.top(*anchor_ + 1) > band.top + shift;
    anchor_ = heights_.rowAt(std::max<std::int64_t>(band.top + shift, 0));
    if (shift == 0 || !anchorInView || !keepInPlace) break;
    viewport_.scrollBy(static_cast<double>(shift));
  }
  pool_.orderCells();
}

Gtk::SizeRequestMode LazyList::get_request_mode_vfunc() const {
  return Gtk::SizeRequestMode::HEIGHT_FOR_WIDTH;
}

void LazyList::measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                             int& minimumBaseline, int& naturalBaseline) const {
  minimumBaseline = naturalBaseline = -1;
  minimum = natural = 0;
  if (orientation == Gtk::Orientation::HORIZONTAL) {
    minimum = layout_.minimumColumnWidth;
    if (const Gtk::Widget* cell = pool_.anyCell()) {
      int cellMinimum = 0, ignored = 0;
      cell->measure(orientation, -1, cellMinimum, ignored, ignored, ignored);
      minimum = std::max(minimum, cellMinimum);
    }
    natural = minimum;
    return;
  }
  if (count() == 0) return;
  const int width = forSize < 0 ? width_ : forSize;
  std::int64_t total = 0;
  if (width == width_ && width_ > 0) {
    total = heights_.total();
  } else {
    const auto rows = static_cast<std::int64_t>(ListGeometry(layout_, count(), width).rows());
    total = rows * estimateAt(width) + (rows - 1) * layout_.rowSpacing;
  }
  minimum = natural = static_cast<int>(std::min<std::int64_t>(total, G_MAXINT / 2));
}

void LazyList::size_allocate_vfunc(int width, int, int) {
  allocating_ = true;
  if (width != width_) {
    width_ = width;
    geometry_ = ListGeometry(layout_, count(), width_);
    // Heights hold for one width.
    startMeasuring();
  }
  topInContent_ = viewport_.offsetOf(*this);
  // A scroll set while the viewport lays out would not move what it has placed already.
  showRowsInView(false);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  pool_.forEachShown([&](const CellPool::Cell& cell, std::size_t position) {
    const std::size_t column = geometry_.columnOf(position);
    // A cell shorter than its row sits in the row's middle.
    const std::size_t row = geometry_.rowOf(position);
    const auto y = static_cast<int>(heights_.top(row)) + (heights_.height(row) - cell.height) / 2;
    cell.widget->size_allocate(Gtk::Allocation(geometry_.columnX(column, rightToLeft), y,
                                               geometry_.columnWidth(column), cell.height),
                               -1);
  });
  allocating_ = false;
}

void LazyList::scrollTo(std::size_t position) {
  const std::size_t row = geometry_.rowOf(position);
  if (row >= heights_.rows()) return;
  const Band band = viewBand();
  const std::int64_t top = heights_.top(row);
  const std::int64_t bottom = top + heights_.height(row);
  std::int64_t shift = 0;
  if (top < band.top) {
    shift = top - band.top;
  } else if (bottom > band.bottom) {
    shift = std::min(bottom - band.bottom, top - band.top);
  }
  viewport_.scrollBy(static_cast<double>(shift));
}

void LazyList::focusItem(std::size_t position) {
  if (position >= count()) return;
  // Scrolled to once at the height counted, and again at the height measured.
  for (int round = 0; round < 2; ++round) {
    scrollTo(position);
    showRowsInView(true);
  }
  Gtk::Widget* cell = cellAt(position);
  if (!cell) return;
  if (cell->get_focusable()) {
    cell->grab_focus();
  } else {
    cell->child_focus(Gtk::DirectionType::TAB_FORWARD);
  }
}

bool LazyList::onKey(guint key, Gdk::ModifierType state) {
  const auto modifiers =
      Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK | Gdk::ModifierType::ALT_MASK;
  if ((state & modifiers) != Gdk::ModifierType{}) return false;
  const std::optional<std::size_t> current = pool_.focusedPosition();
  if (!current) return false;
  const KeyContext context{geometry_, heights_, static_cast<std::int64_t>(viewport_.pageHeight()),
                           get_direction() == Gtk::TextDirection::RTL};
  const std::optional<std::size_t> target = keyMove(key, *current, context);
  if (!target) return false;
  // At an edge the focus stays where it is, in the list.
  if (*target != *current) focusItem(*target);
  return true;
}

}  // namespace velmora
