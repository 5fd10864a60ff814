#pragma once

#include <glibmm/extraclassinit.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/widget.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/RowHeights.h"

namespace velmora {

// A column of rows, or a grid of as many columns as fit, that holds widgets only for the items
// that can be in view, plus one row below them, and gives them to other items as the view
// scrolls. It sits anywhere inside a scroll view's content and asks for an item only when it
// shows it.
//
// Every row is as tall as its tallest cell and each cell as tall as its content. Rows not yet
// seen count at the height of the first one measured; when a row turns out taller or shorter,
// what is in view stays where it is. Columns share the width exactly.
//
// The keyboard moves between items with the arrow keys, Page Up and Page Down, Home and End,
// and the list scrolls to whatever item takes the focus. The item with the focus keeps its
// widget while it is scrolled out of view.
class LazyList : public Glib::ExtraClassInit, public Gtk::Widget {
 public:
  struct Layout {
    int rowSpacing = 0;
    // Zero for one column.
    int minimumColumnWidth = 0;
    int columnSpacing = 0;
  };
  using MakeCell = std::function<Gtk::Widget&()>;
  using ShowItem = std::function<void(Gtk::Widget& cell, std::size_t position)>;
  // Where the item once at a position is now, if it is still in the list.
  using Moves = std::function<std::optional<std::size_t>(std::size_t before)>;

  LazyList(Gtk::ScrolledWindow& scroller, Layout layout, MakeCell make, ShowItem show);
  ~LazyList() override;

  // A list whose cells are `Cell`s, and `show(cell, position)` puts an item on one.
  template <class Cell, class Show>
  static LazyList& of(Gtk::ScrolledWindow& scroller, Layout layout, Show show) {
    return *Gtk::make_managed<LazyList>(
        scroller, layout, []() -> Gtk::Widget& { return *Gtk::make_managed<Cell>(); },
        [show](Gtk::Widget& cell, std::size_t position) {
          show(static_cast<Cell&>(cell), position);
        });
  }

  // Starts over with `count` items, the scroll staying where it is. Without `moves`, every cell
  // shows its item again; with it, a cell whose item is still in the list keeps showing it, and
  // keeps the focus if it has it. An empty list takes no room.
  void setCount(std::size_t count, const Moves& moves = {});
  std::size_t count() const { return count_; }
  // Lays the items out again with other spacings or columns, as a change of text size asks.
  void setLayout(const Layout& layout);

  // The widget showing the item at `position`, if one does.
  Gtk::Widget* cellAt(std::size_t position) const;
  // Every widget showing an item, in item order.
  std::vector<Gtk::Widget*> cells() const;
  // Scrolls to the item at `position` and gives it the keyboard focus.
  void focusItem(std::size_t position);

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  struct Cell {
    Gtk::Widget* widget;
    // The item it shows or last showed, kept while it is out of view in case it comes back.
    std::optional<std::size_t> position;
    // In view, or holding the focus.
    bool shown = false;
    // Its item may have changed since it was shown.
    bool stale = false;
    int height = 0;
  };
  // Offsets in the list's own coordinates.
  struct Band {
    std::int64_t top;
    std::int64_t bottom;
  };

  // Where the list lies in the scroll view's content, which moves with the scroll as a whole.
  void findTopInContent();
  Band viewBand() const;
  std::size_t rowCount() const;
  int columnX(std::size_t column) const;
  int columnWidth(std::size_t column) const;

  // Starts the row offsets over for the current width.
  void startMeasuring();
  void onScrolled();
  // Puts the items of the rows in view on cells and measures those rows; with `keepInPlace`,
  // scrolls by as much as rows above what is in view turn out taller or shorter.
  void showRowsInView(bool keepInPlace);
  void showRows(std::size_t first, const Band& band);
  // The height of the row as its items show it.
  int measureRow(std::size_t row, std::vector<Cell*>& spare);
  Cell& cellFor(std::size_t position, std::vector<Cell*>& spare);
  Cell& makeCell();
  void setShown(Cell& cell, bool shown);
  void orderCells();
  void release();
  void scrollTo(std::size_t position);

  std::optional<std::size_t> focusedPosition() const;
  bool onKey(guint key, Gdk::ModifierType state);
  void takeBackScrollToFocus();

  Gtk::ScrolledWindow& scroller_;
  Layout layout_;
  MakeCell make_;
  ShowItem show_;
  std::size_t count_ = 0;
  std::size_t columns_ = 1;
  int width_ = 0;
  double topInContent_ = 0;
  RowHeights heights_;
  bool estimated_ = false;
  // A deque, so a cell stays where it is as more are made.
  std::deque<Cell> cells_;
  bool correcting_ = false;
  // The first row in view when the rows were last shown: what stays in place.
  std::optional<std::size_t> anchor_;
  sigc::connection scrolled_;
};

}  // namespace velmora
