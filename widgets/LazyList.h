#pragma once

#include <gtkmm/widget.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "widgets/CellPool.h"
#include "widgets/DrawnItem.h"
#include "widgets/ListGeometry.h"
#include "widgets/RowHeights.h"
#include "widgets/Viewport.h"
#include "widgets/compat/AccessibleRole.h"

namespace velmora {

// What a lazy list's class has besides its role: its own way of passing the keyboard focus.
struct ListFocus {
  static void setUp(GtkWidgetClass* widgetClass);
};

// A column of rows, or a grid of as many columns as fit, that holds widgets only for the items
// that can be in view, plus one row below them, and gives them to other items as the view
// scrolls. It sits anywhere inside a viewport's content and asks for an item only when it shows
// it.
//
// Every row is as tall as its tallest cell and each cell as tall as its content, in the middle
// of its row. Rows not yet seen count at the height of the first one measured; when a row turns out
// taller or shorter, what is in view stays where it is. Columns share the width exactly.
//
// The list is one stop for Tab: Tab and Shift+Tab enter it at the item last focused there (the
// first, on a list shown afresh) and leave it from any item. Inside, the arrow keys, Page Up and
// Page Down, Home and End move between items, and the focus never leaves the list by an arrow.
// The list scrolls to whatever item takes the focus; the first and last rows bring along what
// lies above and below the list, as far as the view holds both. The item with the focus keeps
// its widget while it is scrolled out of view. Its accessible description tells how many items
// it holds, every one of them, not only those with widgets.
class LazyList : public compat::AccessibleRole<ListFocus>, public Gtk::Widget {
 public:
  using Layout = ListLayout;
  using MakeCell = CellPool::Make;
  using ShowItem = CellPool::Show;
  using KeyOf = CellPool::KeyOf;

  LazyList(Viewport& viewport, Layout layout, MakeCell make, ShowItem show);
  ~LazyList() override;

  // A list whose cells are `Cell`s, and `show(cell, position)` puts an item on one. Cells that
  // draw their items are told their places too.
  template <class Cell, class Show>
  static LazyList& of(Viewport& viewport, Layout layout, Show show) {
    auto& list = *Gtk::make_managed<LazyList>(
        viewport, layout, []() -> Gtk::Widget& { return *Gtk::make_managed<Cell>(); },
        [show](Gtk::Widget& cell, std::size_t position) {
          show(static_cast<Cell&>(cell), position);
        });
    if constexpr (std::is_base_of_v<DrawnItem, Cell>) {
      list.pool_.tellPlaces(
          [](Gtk::Widget& cell, std::size_t position, std::size_t count, bool itemFollows) {
            static_cast<Cell&>(cell).place(position, count, itemFollows);
          });
    }
    return list;
  }

  // Starts over with `count` new items, the scroll staying where it is: every cell shows its
  // item again. With `keyOf`, the items carry keys for a later change of items to match. An
  // empty list takes no room.
  void setItems(std::size_t count, KeyOf keyOf = {});
  // Changes to `count` items, some of them those before, the scroll staying where it is: a cell
  // showing an item whose key is still in the list keeps it, and the focus if it has it.
  void changeItems(std::size_t count, KeyOf keyOf);
  std::size_t count() const { return geometry_.count(); }
  // Lays the items out again with other spacings or columns, as a change of text size asks.
  void setLayout(const Layout& layout);
  // Puts the items of the rows that a view `viewHeight` tall would show at its top on cells and
  // measures them at `width`, ahead of the list's first layout, so that a list about to be shown
  // has its cells made, styled and laid out already. The list laid out at another width measures
  // them again; what they show stays theirs.
  void prepare(int width, int viewHeight);

  // The widget showing the item at `position`, if one does.
  Gtk::Widget* cellAt(std::size_t position) const { return pool_.cellAt(position); }
  // Every widget showing an item, in item order.
  std::vector<Gtk::Widget*> cells() const { return pool_.cells(); }
  // Scrolls to the item at `position` and gives it the keyboard focus.
  void focusItem(std::size_t position);
  // Moves the focus into, within or out of the list, as GTK asks its widgets; false when it
  // leaves the list, or cannot enter it.
  bool moveFocus(GtkDirectionType direction);

 protected:
  Gtk::SizeRequestMode get_request_mode_vfunc() const override;
  void measure_vfunc(Gtk::Orientation orientation, int forSize, int& minimum, int& natural,
                     int& minimumBaseline, int& naturalBaseline) const override;
  void size_allocate_vfunc(int width, int height, int baseline) override;

 private:
  // Offsets in the list's own coordinates.
  struct Band {
    std::int64_t top;
    std::int64_t bottom;
  };

  Band viewBand() const;
  // Starts the row offsets over for the current width and items.
  void startMeasuring();
  // The height a row not yet measured counts at, at `width`.
  int estimateAt(int width) const;
  void itemsChanged();
  void onScrolled();
  // Puts the items of the rows in view on cells and measures those rows; with `keepInPlace`,
  // scrolls by as much as rows above what is in view turn out taller or shorter.
  void showRowsInView(bool keepInPlace);
  void showRows(std::size_t first, const Band& band);
  // A row turned out taller or shorter than counted: the list's height has changed.
  void heightChanged();
  void afterLayout();
  // Puts the row's items on cells, and returns its height as they show them.
  int showRow(std::size_t row);
  void scrollTo(std::size_t position);
  // Scrolls as far as what lies above the first row, or below the last, fits in view with it.
  void showEdges(std::size_t position);
  bool onKey(guint key, Gdk::ModifierType state);
  // Moves the focus from the focused item as a key (a GDK key value) does; false for a key the
  // list leaves to others, or with no item focused.
  bool moveBy(unsigned key);
  // Finds the remembered item among the items now.
  void followRemembered();
  // Keeps the keyboard in the list when the item that had it, at `focusedBefore`, has gone.
  void keepFocus(std::optional<std::size_t> focusedBefore);
  void describeCount();
  void release();

  Viewport& viewport_;
  Layout layout_;
  CellPool pool_;
  ListGeometry geometry_;
  int width_ = 0;
  // Where the list lies in the viewport's content.
  double topInContent_ = 0;
  RowHeights heights_;
  bool estimated_ = false;
  // Whether any row has been measured, at any width.
  bool rowMeasured_ = false;
  bool correcting_ = false;
  bool allocating_ = false;
  bool resizeAfterLayout_ = false;
  // An item to give the focus to once the list is laid out.
  std::optional<std::size_t> focusAfterLayout_;
  // The first row in view when the rows were last shown: what stays in place.
  std::optional<std::size_t> anchor_;
  // The item last focused in the list, where Tab comes back in. A search may hide it for a
  // while: its key is kept, with no position, until the item is shown again.
  struct Remembered {
    std::optional<std::size_t> position;
    std::optional<CellPool::Key> key;
  };
  std::optional<Remembered> remembered_;
  std::optional<std::size_t> describedCount_;
  sigc::connection scrolled_;
  sigc::connection laidOut_;
  sigc::connection unmapped_;
};

}  // namespace velmora
