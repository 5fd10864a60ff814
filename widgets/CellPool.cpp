#include "widgets/CellPool.h"

#include <gtkmm/root.h>

namespace velmora {

CellPool::CellPool(Gtk::Widget& list, Make make, Show show)
    : list_(list), make_(std::move(make)), show_(std::move(show)) {}

CellPool::~CellPool() {
  release();
}

// The widgets are unparented from the list, so the list must still exist when the pool is
// destroyed. The maps and free_ point into cells_ and have to be emptied with it.
void CellPool::release() {
  for (Cell& cell : cells_) cell.widget->unparent();
  cells_.clear();
  placed_.clear();
  moved_.clear();
  byWidget_.clear();
  free_.clear();
  focused_ = nullptr;
}

// Cells keep positions below the new count, so take finds them there again, but shows them anew.
// With a count of 5, a cell at position 7 loses its place.
void CellPool::setItems(std::size_t count, KeyOf keyOf) {
  count_ = count;
  keyOf_ = std::move(keyOf);
  moved_.clear();
  for (Cell& cell : cells_) {
    cell.current = false;
    cell.key.reset();
    if (cell.position && *cell.position >= count_) unplace(cell);
  }
}

// Cells are matched by the key take recorded when it showed them. If the item with key 7 moves
// from position 2 to 5, its cell waits in moved_ until a range covering 5 is expected. Cells with
// outdated content have nothing to keep and lose their key.
void CellPool::changeItems(std::size_t count, KeyOf keyOf) {
  Cell* focused = focusedCell();
  count_ = count;
  keyOf_ = std::move(keyOf);
  moved_.clear();
  placed_.clear();
  for (Cell& cell : cells_) {
    cell.position.reset();
    if (cell.key && cell.current) {
      moved_[*cell.key] = &cell;
    } else {
      cell.current = false;
      cell.key.reset();
    }
  }
  // The focused item may have moved anywhere: the one cell worth a look through every item.
  if (!focused || !focused->key || !keyOf_) return;
  for (std::size_t position = 0; position < count_; ++position) {
    if (keyOf_(position) == *focused->key) {
      moved_.erase(*focused->key);
      place(*focused, position);
      return;
    }
  }
}

void CellPool::beginPass(std::size_t from, std::size_t to) {
  focused_ = focusedCell();
  // A focused cell without a position holds an item that is gone, so it may be reused or hidden
  // like the others.
  if (focused_ && !focused_->position) focused_ = nullptr;
  expect(from, to);
}

void CellPool::expect(std::size_t from, std::size_t to) {
  // Keeps keyOf_ from being asked about positions past the last item.
  to = std::min(to, count_);
  // What was taken for other expectations may now go to other items too.
  for (Cell& cell : cells_) cell.taken = false;
  // Cells whose item moved into view go to it before any cell goes to another item.
  for (std::size_t position = from; position < to && !moved_.empty() && keyOf_; ++position) {
    const auto found = moved_.find(keyOf_(position));
    if (found == moved_.end()) continue;
    place(*found->second, position);
    moved_.erase(found);
  }
  free_.clear();
  // Those moved elsewhere go last: an item the pass takes beyond what it expected may be theirs.
  for (const auto& [key, cell] : moved_) {
    if (!cell->taken) free_.push_back(cell);
  }
  for (Cell& cell : cells_) {
    // A cell with a current key but no position is one of those in moved_, already listed above;
    // adding it here would list it twice.
    if (cell.taken || &cell == focused_ || (!cell.position && cell.key && cell.current)) continue;
    if (cell.position && *cell.position >= from && *cell.position < to) continue;
    free_.push_back(&cell);
  }
}

// Takes from the back, so the cells added first are used last. A listed cell may have been taken
// since the list was made, hence the second check.
CellPool::Cell* CellPool::popFree() {
  while (!free_.empty()) {
    Cell* cell = free_.back();
    free_.pop_back();
    if (!cell->taken && cell != focused_) return cell;
  }
  return nullptr;
}

CellPool::Cell& CellPool::take(std::size_t position) {
  const auto placed = placed_.find(position);
  Cell* cell = placed == placed_.end() ? nullptr : placed->second;
  if (!cell) {
    cell = popFree();
    if (!cell) cell = &make();
    if (cell->key) {
      const auto moved = moved_.find(*cell->key);
      if (moved != moved_.end() && moved->second == cell) moved_.erase(moved);
    }
    place(*cell, position);
    cell->current = false;
  }
  // The place before the item, so that a cell describes its new item and the item's place in one
  // change: a screen reader never hears the new item at the old one's place.
  const bool showing = !cell->current;
  const std::pair place{position, count_};
  if (place_ && cell->told != place) {
    place_(*cell->widget, position, count_, showing);
    cell->told = place;
  }
  if (showing) {
    show_(*cell->widget, position);
    cell->current = true;
    cell->key = keyOf_ ? std::optional(keyOf_(position)) : std::nullopt;
  }
  cell->taken = true;
  if (!cell->shown) setShown(*cell, true);
  return *cell;
}

void CellPool::endPass() {
  // The focused cell out of view shows its item too: a screen reader reads it there.
  if (focused_ && focused_->position && !focused_->taken) take(*focused_->position);
  for (Cell& cell : cells_) {
    if (!cell.taken && &cell != focused_ && cell.shown) setShown(cell, false);
    cell.taken = false;
  }
  free_.clear();
  focused_ = nullptr;
}

void CellPool::hideAll() {
  for (Cell& cell : cells_) {
    if (cell.shown) setShown(cell, false);
  }
}

CellPool::Cell& CellPool::make() {
  Gtk::Widget& widget = make_();
  Cell& cell = cells_.emplace_back();
  cell.widget = &widget;
  widget.set_parent(list_);
  byWidget_[widget.gobj()] = &cell;
  return cell;
}

// Leaving the old place first keeps each cell under one position at most, and stops a cell from
// displacing itself when it is placed where it already is.
void CellPool::place(Cell& cell, std::size_t position) {
  unplace(cell);
  auto [at, added] = placed_.try_emplace(position, &cell);
  if (!added) {
    // The cell there showed an item that is gone from it.
    at->second->position.reset();
    at->second->current = false;
    at->second = &cell;
  }
  cell.position = position;
}

void CellPool::unplace(Cell& cell) {
  if (!cell.position) return;
  const auto at = placed_.find(*cell.position);
  if (at != placed_.end() && at->second == &cell) placed_.erase(at);
  cell.position.reset();
}

void CellPool::setShown(Cell& cell, bool shown) {
  cell.shown = shown;
  // Hidden without a new layout of the list: a screen reader would still list a cell that is
  // only not drawn.
  cell.widget->set_child_visible(shown);
  gtk_accessible_update_state(GTK_ACCESSIBLE(cell.widget->gobj()), GTK_ACCESSIBLE_STATE_HIDDEN,
                              !shown, -1);
}

// A cell out of view can keep its place while hidden, so being placed is not enough.
Gtk::Widget* CellPool::cellAt(std::size_t position) const {
  const auto at = placed_.find(position);
  return at != placed_.end() && at->second->shown ? at->second->widget : nullptr;
}

std::vector<Gtk::Widget*> CellPool::cells() const {
  std::vector<Gtk::Widget*> widgets;
  forEachShown([&](const Cell& cell, std::size_t) { widgets.push_back(cell.widget); });
  return widgets;
}

// Climbs from the widget to a direct child of the list. The result is null for a widget outside
// the list, for the list itself and for a child the pool did not make.
CellPool::Cell* CellPool::cellOf(const Gtk::Widget& widget) const {
  // The cell is the child of the list that `widget` is, or is in.
  const Gtk::Widget* child = &widget;
  while (child && child->get_parent() != &list_) child = child->get_parent();
  if (!child) return nullptr;
  const auto at = byWidget_.find(child->gobj());
  return at == byWidget_.end() ? nullptr : at->second;
}

std::optional<std::size_t> CellPool::positionOf(const Gtk::Widget& widget) const {
  const Cell* cell = cellOf(widget);
  return cell ? cell->position : std::nullopt;
}

CellPool::Cell* CellPool::focusedCell() const {
  // There is no root while the list is not in a window, and then no cell counts as focused.
  const Gtk::Root* root = list_.get_root();
  const Gtk::Widget* focus = root ? root->get_focus() : nullptr;
  return focus ? cellOf(*focus) : nullptr;
}

std::optional<std::size_t> CellPool::focusedPosition() const {
  const Cell* cell = focusedCell();
  return cell ? cell->position : std::nullopt;
}

// Only cells out of place are moved. The shown cells end up together at the start, with hidden
// ones after them.
void CellPool::orderCells() {
  Gtk::Widget* previous = nullptr;
  for (Gtk::Widget* cell : cells()) {
    if (cell->get_prev_sibling() != previous) {
      if (previous) {
        cell->insert_after(list_, *previous);
      } else {
        cell->insert_at_start(list_);
      }
    }
    previous = cell;
  }
}

}  // namespace velmora
