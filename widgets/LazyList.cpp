#include "widgets/LazyList.h"

#include <gtkmm/adjustment.h>
#include <gtkmm/eventcontrollerfocus.h>
#include <gtkmm/eventcontrollerkey.h>
#include <gtkmm/root.h>
#include <gtkmm/viewport.h>

#include <algorithm>

namespace velmora {
namespace {

// Rows measured after a scroll can move the scroll, which brings other rows into view: a few
// rounds settle any such chain.
constexpr int settlingRounds = 3;

constexpr GtkAccessibleRole gridRole = GTK_ACCESSIBLE_ROLE_GRID;
constexpr GtkAccessibleRole listRole = GTK_ACCESSIBLE_ROLE_LIST;

void classInit(void* widgetClass, void* role) {
  gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(widgetClass),
                                       *static_cast<const GtkAccessibleRole*>(role));
}

bool isGrid(const LazyList::Layout& layout) {
  return layout.minimumColumnWidth > 0;
}

std::size_t columnsFor(const LazyList::Layout& layout, int width) {
  if (!isGrid(layout)) return 1;
  const int fitting =
      (width + layout.columnSpacing) / (layout.minimumColumnWidth + layout.columnSpacing);
  return static_cast<std::size_t>(std::max(1, fitting));
}

std::size_t rowsFor(std::size_t count, std::size_t columns) {
  return (count + columns - 1) / columns;
}

}  // namespace

LazyList::LazyList(Gtk::ScrolledWindow& scroller, Layout layout, MakeCell make, ShowItem show)
    : Glib::ObjectBase(isGrid(layout) ? "VelmoraLazyGrid" : "VelmoraLazyList"),
      Glib::ExtraClassInit(classInit,
                           const_cast<GtkAccessibleRole*>(isGrid(layout) ? &gridRole : &listRole)),
      scroller_(scroller),
      layout_(layout),
      make_(std::move(make)),
      show_(std::move(show)) {
  set_visible(false);
  scrolled_ = scroller_.get_vadjustment()->signal_value_changed().connect(
      sigc::mem_fun(*this, &LazyList::onScrolled));
  auto keys = Gtk::EventControllerKey::create();
  keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType state) { return onKey(key, state); }, false);
  add_controller(keys);
  signal_map().connect(sigc::mem_fun(*this, &LazyList::takeBackScrollToFocus));
  // A managed list is destroyed after its GTK object is disposed: let go of the cells then.
  signal_destroy().connect(sigc::mem_fun(*this, &LazyList::release));
}

LazyList::~LazyList() {
  scrolled_.disconnect();
  release();
}

void LazyList::release() {
  scrolled_.disconnect();
  for (Cell& cell : cells_) cell.widget->unparent();
  cells_.clear();
}

void LazyList::takeBackScrollToFocus() {
  // The viewport would scroll to where a cell given the focus last was, before the list has
  // placed it at its new item; the list scrolls to its items itself.
  if (auto* viewport = dynamic_cast<Gtk::Viewport*>(scroller_.get_child())) {
    gtk_viewport_set_scroll_to_focus(viewport->gobj(), false);
  }
}

void LazyList::setCount(std::size_t count, const Moves& moves) {
  count_ = count;
  set_visible(count_ > 0);
  for (Cell& cell : cells_) {
    if (!moves) {
      cell.stale = true;
    } else if (cell.position && !cell.stale) {
      cell.position = moves(*cell.position);
    }
  }
  // A hidden list is not laid out: let go of its cells now.
  if (count_ == 0) showRowsInView(false);
  startMeasuring();
  queue_resize();
}

void LazyList::setLayout(const Layout& layout) {
  layout_ = layout;
  // Columns and row heights hold for one layout: the next allocation finds them again.
  width_ = 0;
  queue_resize();
}

std::size_t LazyList::rowCount() const {
  return rowsFor(count_, columns_);
}

void LazyList::startMeasuring() {
  heights_.reset(rowCount(), heights_.estimate(), layout_.rowSpacing);
  estimated_ = false;
  anchor_.reset();
}

Gtk::Widget* LazyList::cellAt(std::size_t position) const {
  for (const Cell& cell : cells_) {
    if (cell.shown && cell.position == position) return cell.widget;
  }
  return nullptr;
}

std::vector<Gtk::Widget*> LazyList::cells() const {
  std::vector<const Cell*> shown;
  for (const Cell& cell : cells_) {
    if (cell.shown) shown.push_back(&cell);
  }
  std::sort(shown.begin(), shown.end(),
            [](const Cell* a, const Cell* b) { return a->position < b->position; });
  std::vector<Gtk::Widget*> widgets;
  for (const Cell* cell : shown) widgets.push_back(cell->widget);
  return widgets;
}

void LazyList::findTopInContent() {
  // While the scroll view lays out, it has placed its content at the scroll it is laid out for.
  Gtk::Widget* view = scroller_.get_child();
  graphene_point_t origin, inView;
  graphene_point_init(&origin, 0, 0);
  if (view && gtk_widget_compute_point(gobj(), view->gobj(), &origin, &inView)) {
    topInContent_ = inView.y + scroller_.get_vadjustment()->get_value();
  }
}

LazyList::Band LazyList::viewBand() const {
  const auto adjustment = scroller_.get_vadjustment();
  const auto from = static_cast<std::int64_t>(adjustment->get_value() - topInContent_);
  return {from, from + static_cast<std::int64_t>(adjustment->get_page_size())};
}

int LazyList::columnX(std::size_t column) const {
  // The width left after the spacing, shared so the columns differ by a point at most and fill
  // the row exactly.
  const auto spacing = static_cast<std::int64_t>(layout_.columnSpacing);
  const auto shared = width_ - spacing * static_cast<std::int64_t>(columns_ - 1);
  const auto index = static_cast<std::int64_t>(column);
  return static_cast<int>(index * spacing + shared * index / static_cast<std::int64_t>(columns_));
}

int LazyList::columnWidth(std::size_t column) const {
  const int end = column + 1 == columns_ ? width_ : columnX(column + 1) - layout_.columnSpacing;
  return end - columnX(column);
}

LazyList::Cell& LazyList::makeCell() {
  Cell& cell = cells_.emplace_back(Cell{&make_(), {}});
  cell.widget->set_parent(*this);
  // Tab, a click or a screen reader may give the focus to a cell at the edge of the view.
  auto focus = Gtk::EventControllerFocus::create();
  focus->signal_enter().connect([this, &cell] {
    if (cell.position) scrollTo(*cell.position);
  });
  cell.widget->add_controller(focus);
  return cell;
}

LazyList::Cell& LazyList::cellFor(std::size_t position, std::vector<Cell*>& spare) {
  Cell* found = nullptr;
  for (Cell& cell : cells_) {
    if (cell.position == position) found = &cell;
  }
  if (!found) {
    // Any cell may still be marked as showing `position` while spare; take it out of the spares.
    if (spare.empty()) {
      found = &makeCell();
    } else {
      found = spare.back();
      spare.pop_back();
    }
  }
  spare.erase(std::remove(spare.begin(), spare.end(), found), spare.end());
  if (found->position != position || found->stale) {
    found->position = position;
    found->stale = false;
    show_(*found->widget, position);
  }
  if (!found->shown) setShown(*found, true);
  return *found;
}

void LazyList::setShown(Cell& cell, bool shown) {
  cell.shown = shown;
  // Hidden without a new layout of the list: a screen reader would still list a cell that is
  // only not drawn.
  cell.widget->set_child_visible(shown);
  gtk_accessible_update_state(GTK_ACCESSIBLE(cell.widget->gobj()), GTK_ACCESSIBLE_STATE_HIDDEN,
                              !shown, -1);
}

int LazyList::measureRow(std::size_t row, std::vector<Cell*>& spare) {
  int height = 0;
  const std::size_t end = std::min(count_, (row + 1) * columns_);
  for (std::size_t position = row * columns_; position < end; ++position) {
    Cell& cell = cellFor(position, spare);
    int minimum = 0, natural = 0, ignored = 0;
    cell.widget->measure(Gtk::Orientation::VERTICAL, columnWidth(position % columns_), minimum,
                         natural, ignored, ignored);
    cell.height = std::max(minimum, natural);
    height = std::max(height, cell.height);
  }
  if (heights_.height(row) != height) queue_resize();
  heights_.measure(row, height);
  return height;
}

void LazyList::showRows(std::size_t first, const Band& band) {
  const std::optional<std::size_t> focused = focusedPosition();
  const auto spareOutside = [&](std::size_t from, std::size_t to) {
    std::vector<Cell*> spare;
    for (Cell& cell : cells_) {
      const bool inView =
          cell.position && *cell.position >= from && *cell.position < std::min(to, count_);
      const bool keepsFocus = focused && cell.position == focused && *focused < count_;
      if (inView || keepsFocus) continue;
      spare.push_back(&cell);
    }
    return spare;
  };
  if (!estimated_) {
    // Every row not yet seen counts at the height of the first one.
    auto spare = spareOutside(first * columns_, (first + 1) * columns_);
    heights_.setEstimate(measureRow(first, spare));
    estimated_ = true;
    first = heights_.rowAt(std::max<std::int64_t>(band.top, 0));
  }
  // The rows in view as measured so far, and one more below them.
  std::size_t last = std::min(heights_.rowAt(band.bottom) + 1, rowCount() - 1);
  auto spare = spareOutside(first * columns_, (last + 1) * columns_);
  for (std::size_t row = first; row <= last; ++row) {
    measureRow(row, spare);
    // Rows shorter than counted leave room for more.
    if (row == last && row + 1 < rowCount() && heights_.top(row) <= band.bottom) ++last;
  }
  for (Cell* cell : spare) {
    if (cell->shown) setShown(*cell, false);
  }
}

void LazyList::onScrolled() {
  // The list's own correction of the scroll, below, is part of the scroll it corrects.
  if (correcting_) return;
  // The rows that come into view are shown and measured before the frame is laid out, so none
  // is missing from it, and a correction of the scroll reaches the scroll view in time.
  if (width_ > 0) {
    correcting_ = true;
    showRowsInView(true);
    correcting_ = false;
  }
  queue_allocate();
}

void LazyList::showRowsInView(bool keepInPlace) {
  if (count_ == 0) {
    for (Cell& cell : cells_) {
      if (cell.shown) setShown(cell, false);
    }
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
    const auto adjustment = scroller_.get_vadjustment();
    adjustment->set_value(adjustment->get_value() + static_cast<double>(shift));
  }
  orderCells();
}

void LazyList::orderCells() {
  // Screen readers list the cells in widget order: keep it the items' order.
  const std::vector<Gtk::Widget*> ordered = cells();
  Gtk::Widget* previous = nullptr;
  for (Gtk::Widget* cell : ordered) {
    if (cell->get_prev_sibling() != previous) {
      if (previous) {
        cell->insert_after(*this, *previous);
      } else {
        cell->insert_at_start(*this);
      }
    }
    previous = cell;
  }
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
    if (!cells_.empty()) {
      int cellMinimum = 0, ignored = 0;
      cells_.front().widget->measure(orientation, -1, cellMinimum, ignored, ignored, ignored);
      minimum = std::max(minimum, cellMinimum);
    }
    natural = minimum;
    return;
  }
  if (count_ == 0) return;
  const int width = forSize < 0 ? width_ : forSize;
  std::int64_t total = 0;
  if (width == width_) {
    total = heights_.total();
  } else {
    const auto rows = static_cast<std::int64_t>(rowsFor(count_, columnsFor(layout_, width)));
    total = rows * heights_.estimate() + (rows - 1) * layout_.rowSpacing;
  }
  minimum = natural = static_cast<int>(std::min<std::int64_t>(total, G_MAXINT / 2));
}

void LazyList::size_allocate_vfunc(int width, int, int) {
  if (width != width_) {
    width_ = width;
    columns_ = columnsFor(layout_, width);
    // Heights hold for one width.
    startMeasuring();
  }
  findTopInContent();
  // A scroll set while the scroll view lays out would not move what it has placed already.
  showRowsInView(false);
  const bool rightToLeft = get_direction() == Gtk::TextDirection::RTL;
  for (const Cell& cell : cells_) {
    if (!cell.shown) continue;
    const std::size_t column = *cell.position % columns_;
    const int cellWidth = columnWidth(column);
    const int x = rightToLeft ? width_ - columnX(column) - cellWidth : columnX(column);
    const auto y = static_cast<int>(heights_.top(*cell.position / columns_));
    cell.widget->size_allocate(Gtk::Allocation(x, y, cellWidth, cell.height), -1);
  }
}

void LazyList::scrollTo(std::size_t position) {
  const std::size_t row = position / columns_;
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
  if (shift == 0) return;
  const auto adjustment = scroller_.get_vadjustment();
  const double value = adjustment->get_value() + static_cast<double>(shift);
  // Rows just measured may make the content taller than the scroll view knows yet; it learns
  // the real height when it is next laid out.
  const double end = value + adjustment->get_page_size();
  if (end > adjustment->get_upper()) adjustment->set_upper(end);
  adjustment->set_value(value);
}

void LazyList::focusItem(std::size_t position) {
  if (position >= count_) return;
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

std::optional<std::size_t> LazyList::focusedPosition() const {
  const Gtk::Root* root = get_root();
  const Gtk::Widget* focus = root ? root->get_focus() : nullptr;
  if (!focus) return std::nullopt;
  for (const Cell& cell : cells_) {
    if (cell.position && (focus == cell.widget || focus->is_ancestor(*cell.widget))) {
      return cell.position;
    }
  }
  return std::nullopt;
}

bool LazyList::onKey(guint key, Gdk::ModifierType state) {
  const auto modifiers =
      Gdk::ModifierType::SHIFT_MASK | Gdk::ModifierType::CONTROL_MASK | Gdk::ModifierType::ALT_MASK;
  if ((state & modifiers) != Gdk::ModifierType{}) return false;
  const std::optional<std::size_t> current = focusedPosition();
  if (!current || count_ == 0) return false;
  const auto here = static_cast<std::int64_t>(*current);
  const auto columns = static_cast<std::int64_t>(columns_);
  const auto last = static_cast<std::int64_t>(count_ - 1);
  // The item as far above or below as the view is tall, in the same column.
  const auto pageAway = [&](std::int64_t direction) {
    const auto page = static_cast<std::int64_t>(scroller_.get_vadjustment()->get_page_size());
    const std::int64_t y = heights_.top(*current / columns_) + direction * page;
    const auto row = static_cast<std::int64_t>(heights_.rowAt(std::max<std::int64_t>(y, 0)));
    return std::min(last, row * columns + here % columns);
  };
  const std::int64_t forward = get_direction() == Gtk::TextDirection::RTL ? -1 : 1;
  std::int64_t target = here;
  switch (key) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      target = here - columns;
      break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      // From the row above a short last row, down goes to its last item.
      target = here / columns == last / columns ? here : std::min(here + columns, last);
      break;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
      if (columns_ == 1) return false;
      target = here - forward;
      break;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
      if (columns_ == 1) return false;
      target = here + forward;
      break;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      target = pageAway(-1);
      break;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      target = pageAway(1);
      break;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      target = 0;
      break;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      target = last;
      break;
    default:
      return false;
  }
  // At an edge the focus stays where it is, in the list.
  if (target >= 0 && target <= last && target != here) {
    focusItem(static_cast<std::size_t>(target));
  }
  return true;
}

}  // namespace velmora
