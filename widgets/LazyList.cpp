#include "widgets/LazyList.h"

#include <gdk/gdk.h>
#include <gdkmm/frameclock.h>
#include <glib/gi18n.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/eventcontrollerkey.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/ListKeys.h"
#include "widgets/compat/FocusFunction.h"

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

gboolean focusList(GtkWidget* widget, GtkDirectionType direction) {
  auto* list = dynamic_cast<LazyList*>(Glib::ObjectBase::_get_current_wrapper(G_OBJECT(widget)));
  return list && list->moveFocus(direction);
}

// The key that moves the focus as GTK's arrow direction does.
std::optional<unsigned> keyOf(GtkDirectionType direction) {
  switch (direction) {
    case GTK_DIR_UP:
      return GDK_KEY_Up;
    case GTK_DIR_DOWN:
      return GDK_KEY_Down;
    case GTK_DIR_LEFT:
      return GDK_KEY_Left;
    case GTK_DIR_RIGHT:
      return GDK_KEY_Right;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ListFocus::setUp(GtkWidgetClass* widgetClass) {
  compat::setFocusFunction(widgetClass, focusList);
}

LazyList::LazyList(Viewport& viewport, Layout layout, MakeCell make, ShowItem show)
    : Glib::ObjectBase(isGrid(layout) ? "VelmoraLazyGrid" : "VelmoraLazyList"),
      // A grid to screen readers, of one column or many. Orca counts a list's items and finds an
      // item's place among the list's children, which are only the items with widgets ("7 of 10"
      // in a list of 20); it counts no grid's cells, and each item says its own place.
      AccessibleRole(GTK_ACCESSIBLE_ROLE_GRID),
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
              const auto position = pool_.positionOf(cell);
              if (!position) return;
              remembered_ = Remembered{*position, pool_.keyAt(*position)};
              scrollTo(*position);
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
  // A list shown again is new: Tab enters it at its first item. The view's unmapping is the
  // list's being put away; the list's own is also its emptying, which a search undoes.
  unmapped_ = viewport_.signal_unmap().connect([this] { remembered_.reset(); });
  // A managed list is destroyed after its GTK object is disposed: let go of the cells then.
  signal_destroy().connect(sigc::mem_fun(*this, &LazyList::release));
}

LazyList::~LazyList() {
  release();
}

void LazyList::release() {
  scrolled_.disconnect();
  laidOut_.disconnect();
  unmapped_.disconnect();
  pool_.release();
}

void LazyList::setItems(std::size_t count, KeyOf keyOf) {
  const std::optional<std::size_t> focused = pool_.focusedPosition();
  pool_.setItems(count, std::move(keyOf));
  // New items: Tab comes back to the same place among them.
  if (remembered_ && remembered_->position && *remembered_->position < count) {
    remembered_->key = pool_.keyAt(*remembered_->position);
  } else {
    remembered_.reset();
  }
  itemsChanged();
  keepFocus(focused);
}

void LazyList::changeItems(std::size_t count, KeyOf keyOf) {
  const std::optional<std::size_t> focused = pool_.focusedPosition();
  pool_.changeItems(count, std::move(keyOf));
  followRemembered();
  itemsChanged();
  keepFocus(focused);
  // The rows in view take their items and are measured now, while the frame clock waits for the
  // next frame, rather than in the frame's layout: the frame then lays out what is known, once.
  if (width_ > 0 && get_mapped()) showRowsInView(false);
}

void LazyList::keepFocus(std::optional<std::size_t> focusedBefore) {
  // GTK would hand the keyboard to the scroll view around the list: it stays among the items,
  // on the one now in the place of the item that went. A list left with none lets it go.
  if (!focusedBefore || pool_.focusedPosition() || count() == 0) return;
  const std::size_t target = std::min(*focusedBefore, count() - 1);
  focusItem(target);
  // The view may not reach the place before it has learnt the list's new height: the focus goes
  // there once the list is laid out, before the frame is painted.
  if (pool_.focusedPosition() != target) focusAfterLayout_ = target;
}

void LazyList::followRemembered() {
  if (!remembered_) return;
  // The pool holds the new items already; the geometry learns of them only afterwards.
  const std::size_t count = pool_.count();
  if (const auto focused = pool_.focusedPosition(); focused && *focused < count) {
    remembered_ = Remembered{*focused, pool_.keyAt(*focused)};
    return;
  }
  if (!remembered_->key) {
    // Items without keys: the same place, while there is one.
    if (remembered_->position && *remembered_->position >= count) remembered_.reset();
    return;
  }
  remembered_->position.reset();
  for (std::size_t position = 0; position < count; ++position) {
    if (pool_.keyAt(position) == remembered_->key) {
      remembered_->position = position;
      return;
    }
  }
}

void LazyList::describeCount() {
  if (describedCount_ == count()) return;
  describedCount_ = count();
  // Screen readers count a list's items from its children, which are only the items in view.
  // Translators: how many items a list holds, as a screen reader reads it; %1 is the number.
  const char* format = ngettext("%1 item", "%1 items", count());
  const Glib::ustring text = Glib::ustring::compose(format, count());
  gtk_accessible_update_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_DESCRIPTION,
                                 text.c_str(), -1);
}

void LazyList::itemsChanged() {
  geometry_ = ListGeometry(layout_, pool_.count(), width_);
  set_visible(count() > 0);
  describeCount();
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

void LazyList::prepare(int width, int viewHeight) {
  // Only a list not yet laid out: one that has been knows its rows already.
  if (width_ > 0 || width <= 0 || count() == 0) return;
  width_ = width;
  geometry_ = ListGeometry(layout_, count(), width_);
  startMeasuring();
  showRows(0, Band{0, viewHeight});
  pool_.orderCells();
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
  if (const auto target = std::exchange(focusAfterLayout_, std::nullopt);
      target && *target < count()) {
    focusItem(*target);
  }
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
  // The focused item keeps its widget out of view: its row is measured too, so that the widget
  // lies where its row really is, and a cell taller than counted never reaches into the view.
  if (const std::optional<std::size_t> focused = pool_.focusedPosition()) {
    const std::size_t row = geometry_.rowOf(*focused);
    if (row < first || row > last) showRow(row);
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
  showEdges(position);
  Gtk::Widget* cell = cellAt(position);
  if (!cell) return;
  if (cell->get_focusable()) {
    cell->grab_focus();
  } else {
    cell->child_focus(Gtk::DirectionType::TAB_FORWARD);
  }
  // The cell may have had the focus already, showing another item: no focus event says so.
  if (pool_.focusedPosition() == position)
    remembered_ = Remembered{position, pool_.keyAt(position)};
}

void LazyList::showEdges(std::size_t position) {
  const std::size_t row = geometry_.rowOf(position);
  if (row >= heights_.rows()) return;
  const double page = viewport_.pageHeight();
  if (row == 0 &&
      topInContent_ + static_cast<double>(heights_.top(0) + heights_.height(0)) <= page) {
    viewport_.scrollBy(-viewport_.scroll());
  }
  if (row + 1 != heights_.rows()) return;
  // The rows that come into view at the end may turn out taller than counted, and the content
  // with them: the view goes on to the new end.
  for (int round = 0; round < settlingRounds; ++round) {
    const double end = viewport_.contentHeight();
    if (end - (topInContent_ + static_cast<double>(heights_.top(row))) > page) return;
    const double change = end - page - viewport_.scroll();
    if (std::abs(change) < 1) return;
    viewport_.scrollBy(change);
    showRowsInView(true);
  }
}

bool LazyList::moveFocus(GtkDirectionType direction) {
  if (const std::optional<std::size_t> current = pool_.focusedPosition()) {
    if (const std::optional<unsigned> key = keyOf(direction)) {
      // An arrow GTK passes on, as with Ctrl held, moves as the arrow does, and stays at an edge.
      moveBy(*key);
      return true;
    }
    // Tab goes on among an item's own controls, and out of the list after the last of them.
    Gtk::Widget* item = get_focus_child();
    return item && item->child_focus(static_cast<Gtk::DirectionType>(direction));
  }
  if (count() == 0) return false;
  focusItem(remembered_ && remembered_->position ? std::min(*remembered_->position, count() - 1)
                                                 : 0);
  return pool_.focusedPosition().has_value();
}

bool LazyList::onKey(guint key, Gdk::ModifierType state) {
  const auto modifiers =
      Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK | Gdk::ModifierType::ALT_MASK;
  if ((state & modifiers) != Gdk::ModifierType{}) return false;
  return moveBy(key);
}

bool LazyList::moveBy(unsigned key) {
  const std::optional<std::size_t> current = pool_.focusedPosition();
  if (!current) return false;
  const KeyContext context{geometry_, heights_, static_cast<std::int64_t>(viewport_.pageHeight()),
                           get_direction() == Gtk::TextDirection::RTL};
  const std::optional<std::size_t> target = keyMove(key, *current, context);
  if (!target) return false;
  // At an edge the focus stays where it is, in the list, which scrolls back to it.
  focusItem(*target);
  return true;
}

}  // namespace velmora
