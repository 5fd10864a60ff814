#pragma once

#include <gtkmm/widget.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velmora {

// The widgets a lazy list shows its items on, each a child of the list. The pool makes them as
// they are needed and gives them to other items as the view moves. A cell out of view keeps its
// item in case it comes back, and the cell holding the keyboard focus keeps its item however far
// it is scrolled. Finding an item's cell, or the cell a widget is in, takes a few steps however
// many items and cells there are.
class CellPool {
 public:
  using Make = std::function<Gtk::Widget&()>;
  using Show = std::function<void(Gtk::Widget& cell, std::size_t position)>;
  // An item's key: an item has the same key in every set of items it is in, and no two items of
  // one set share a key.
  using Key = std::size_t;
  using KeyOf = std::function<Key(std::size_t position)>;
  // Tells a cell where its item is among all the items; `itemFollows` when the cell is shown its
  // item right after, which tells the rest of what it describes.
  using Place = std::function<void(Gtk::Widget& cell, std::size_t position, std::size_t count,
                                   bool itemFollows)>;

  struct Cell {
    Gtk::Widget* widget = nullptr;
    // How tall the list measured it; the rest is the pool's.
    int height = 0;
    std::optional<std::size_t> position;
    std::optional<Key> key;
    // It shows the item now at its position, or the item of its key.
    bool current = false;
    bool shown = false;
    bool taken = false;
    // Where it was last told its item is, and among how many.
    std::optional<std::pair<std::size_t, std::size_t>> told;
  };

  CellPool(Gtk::Widget& list, Make make, Show show);
  ~CellPool();
  // Each cell taken is told its item's place whenever it or the count has changed.
  void tellPlaces(Place place) { place_ = std::move(place); }
  CellPool(const CellPool&) = delete;
  CellPool& operator=(const CellPool&) = delete;

  // Starts over with `count` new items: each cell shows its item again when next taken. With
  // `keyOf`, the items carry keys for a later change to match.
  void setItems(std::size_t count, KeyOf keyOf);
  // Changes to `count` items, some of them those before: a cell showing one of those keeps it,
  // wherever it moved, and the keyboard focus if it has it.
  void changeItems(std::size_t count, KeyOf keyOf);
  std::size_t count() const { return count_; }
  // The key of the item at `position`, if the items carry keys.
  std::optional<Key> keyAt(std::size_t position) const {
    return keyOf_ ? std::optional(keyOf_(position)) : std::nullopt;
  }

  // A pass puts the items in view on cells. It expects to take the items from `from` to `to`:
  // their cells stay theirs, and any other cell but the focused one may go to another item.
  void beginPass(std::size_t from, std::size_t to);
  // Expects other items from here on, as when a first row measured moves what is in view.
  void expect(std::size_t from, std::size_t to);
  // The item's cell, showing it.
  Cell& take(std::size_t position);
  // Hides the cells no item took, but the one holding the focus.
  void endPass();
  // Hides every cell, for a list with no items.
  void hideAll();
  // Lets go of every cell.
  void release();

  // The cell in view showing the item at `position`, if one does.
  Gtk::Widget* cellAt(std::size_t position) const;
  // The cells in view, in item order.
  std::vector<Gtk::Widget*> cells() const;
  template <class Visit>
  void forEachShown(Visit visit) const {
    for (const auto& [position, cell] : placed_) {
      if (cell->shown) visit(*cell, position);
    }
  }
  // Any cell, to measure how narrow a cell can be; nothing before the first is made.
  const Gtk::Widget* anyCell() const { return cells_.empty() ? nullptr : cells_.front().widget; }
  // The item whose cell `widget` is, or is in.
  std::optional<std::size_t> positionOf(const Gtk::Widget& widget) const;
  std::optional<std::size_t> focusedPosition() const;
  // Puts the cells in item order among the list's children, the order screen readers list them.
  void orderCells();

 private:
  Cell* cellOf(const Gtk::Widget& widget) const;
  Cell* focusedCell() const;
  Cell& make();
  void place(Cell& cell, std::size_t position);
  void unplace(Cell& cell);
  Cell* popFree();
  void setShown(Cell& cell, bool shown);

  Gtk::Widget& list_;
  Make make_;
  Show show_;
  Place place_;
  std::size_t count_ = 0;
  KeyOf keyOf_;
  // A deque, so a cell stays where it is as more are made.
  std::deque<Cell> cells_;
  std::map<std::size_t, Cell*> placed_;
  // Cells whose item has moved since it was shown, to a position not found yet.
  std::unordered_map<Key, Cell*> moved_;
  std::unordered_map<const GtkWidget*, Cell*> byWidget_;
  // During a pass: the cells that may go to another item, and the one holding the focus.
  std::vector<Cell*> free_;
  Cell* focused_ = nullptr;
};

}  // namespace velmora
