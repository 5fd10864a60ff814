// Random sequences of what can happen to a lazy list, on a real window, each step checked
// against a plain model of what the list should show and where the keyboard should be: new
// items, items that grow, shrink to none and reorder, every key the list takes, Tab in and out,
// scrolls, resizes, rows that turn out taller or shorter, and the list put away and shown again.
// A failure shrinks to a short sequence and prints it; RC_PARAMS="seed=N" replays one.
#include <gtest/gtest.h>
#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/Settle.h"
#include "tests/widget/Person.h"
#include "widgets/ItemBox.h"
#include "widgets/LazyList.h"

namespace velmora::testing {
namespace {

using Key = std::size_t;

constexpr int spacing = 6;
constexpr int columnWidth = 120;
constexpr int viewHeight = 240;
constexpr int widths[] = {130, 250, 400, 650};
// How many items a new set of items holds at most: several screenfuls.
constexpr std::size_t mostItems = 60;
// One item in this many runs to three lines, the one it is depending on the style.
constexpr Key tallEvery = 5;
constexpr int tallLines = 3;

// The text an item shows: its key, on one line or, for some items in each style, on three.
std::string textOf(Key key, int style) {
  std::string text = "Item " + std::to_string(key);
  if ((key + static_cast<Key>(style)) % tallEvery == 0) {
    for (int line = 1; line < tallLines; ++line) text += "\n.";
  }
  return text;
}

// One item on the list: its key's text, focusable as a whole.
class Item : public ItemBox {
 public:
  Item()
      : Glib::ObjectBase("VelmoraPropertyItem"),
        ItemBox(Role::listItem, Gtk::Orientation::VERTICAL, 0) {
    append(label);
  }

  void show(Key shown, int style) {
    key = shown;
    label.set_text(textOf(key, style));
  }

  Key key = 0;
  Gtk::Label label;
};

// Where the keyboard is: in the field before the list, on an item, on the view around a list
// with no items (GTK's scroll views take the keyboard when nothing inside does), in the field
// after it, or nowhere in the window.
enum class Focus { before, item, view, after, none };

std::ostream& operator<<(std::ostream& out, Focus focus) {
  const char* names[] = {"before", "item", "view", "after", "none"};
  return out << names[static_cast<int>(focus)];
}

struct Model {
  bool grid = false;
  std::vector<Key> items;
  Key nextKey = 0;
  int style = 0;
  Focus focus = Focus::before;
  // The item with the keyboard, while it is on one.
  Key focused = 0;
  // Where Tab enters the list: the item last focused, by its key, and its position while it is
  // among the items.
  std::optional<Key> rememberedKey;
  std::optional<std::size_t> rememberedPosition;

  std::optional<std::size_t> positionOf(Key key) const {
    const auto at = std::find(items.begin(), items.end(), key);
    if (at == items.end()) return std::nullopt;
    return static_cast<std::size_t>(at - items.begin());
  }

  void focusOn(std::size_t position) {
    focus = Focus::item;
    focused = items[position];
    rememberedKey = focused;
    rememberedPosition = position;
  }

  // Where Tab or Shift+Tab from outside enters the list; nothing when the list has no items.
  std::optional<std::size_t> entry() const {
    if (items.empty()) return std::nullopt;
    return rememberedPosition ? std::min(*rememberedPosition, items.size() - 1) : 0;
  }

  // The focused item at `position` has gone: the keyboard stays in the list on the item now in
  // its place, or goes to the view around a list with none.
  void focusedItemGone(std::size_t position) {
    if (items.empty()) {
      focus = Focus::view;
    } else {
      focusOn(std::min(position, items.size() - 1));
    }
  }

  // After the items change by key: the focused item keeps the keyboard where it went.
  void itemsChangedByKey(std::optional<std::size_t> focusedBefore) {
    if (focus == Focus::item) {
      if (const auto position = positionOf(focused)) {
        focusOn(*position);
      } else {
        focusedItemGone(*focusedBefore);
      }
      return;
    }
    rememberedPosition = rememberedKey ? positionOf(*rememberedKey) : std::nullopt;
  }
};

std::ostream& operator<<(std::ostream& out, const std::vector<Key>& items) {
  out << "{";
  for (std::size_t i = 0; i < items.size(); ++i) out << (i ? " " : "") << items[i];
  return out << "}";
}

// The list in a scroll view of its own window, between two fields that take the keyboard before
// and after it.
class ListWindow {
 public:
  explicit ListWindow(bool grid) {
    const LazyList::Layout layout =
        grid ? LazyList::Layout{spacing, columnWidth, spacing} : LazyList::Layout{spacing};
    list = &LazyList::of<Item>(viewport, layout, [this](Item& item, std::size_t position) {
      item.show(items[position], style);
    });
    content.append(*list);
    viewport.setChild(content);
    scroller.set_child(viewport);
    scroller.set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scroller.set_size_request(widths[0], viewHeight);
    column.append(before);
    column.append(scroller);
    column.append(after);
    window.set_child(column);
    window.present();
    settle();
    person.focus(window);
    before.grab_focus();
    settle();
  }

  ~ListWindow() {
    window.unset_child();
    settle();
  }

  LazyList::KeyOf keyOf() {
    return [this](std::size_t position) { return items[position]; };
  }

  Focus focus() {
    Gtk::Widget* focused = window.get_focus();
    if (!focused) return Focus::none;
    if (focused == &before || focused->is_ancestor(before)) return Focus::before;
    if (focused == &after || focused->is_ancestor(after)) return Focus::after;
    if (focused->is_ancestor(*list)) return Focus::item;
    if (focused == &scroller) return Focus::view;
    return Focus::none;
  }

  // Every widget showing an item, and the row it is on, against the model.
  void check(const Model& model) {
    RC_ASSERT(list->count() == model.items.size());
    RC_ASSERT(list->get_visible() == !model.items.empty());
    if (focus() != model.focus) {
      Gtk::Widget* focused = window.get_focus();
      RC_FAIL("the keyboard is on " +
              std::string(focused ? G_OBJECT_TYPE_NAME(focused->gobj()) : "nothing") + ", not " +
              (std::ostringstream() << model.focus).str());
    }
    if (model.focus == Focus::item) {
      const auto position = model.positionOf(model.focused);
      RC_ASSERT(position.has_value());
      auto* item = dynamic_cast<const Item*>(window.get_focus());
      RC_ASSERT((item != nullptr));
      RC_ASSERT((item == list->cellAt(*position)));
      RC_ASSERT(item->key == model.focused);
      RC_ASSERT(item->get_mapped());
    }
    const std::vector<Gtk::Widget*> cells = list->cells();
    const std::size_t columns = columnsAt(list->get_width(), model.grid);
    struct Row {
      double top = 0;
      double height = 0;
      std::size_t cells = 0;
    };
    std::map<std::size_t, Row> rows;
    // Out of view, the focused item keeps its widget, laid out as it was until it comes into
    // view again; what the person sees is what is checked.
    graphene_rect_t view;
    RC_ASSERT(
        gtk_widget_compute_bounds(GTK_WIDGET(scroller.gobj()), GTK_WIDGET(list->gobj()), &view));
    const auto inView = [&](double top, double height) {
      return top < view.origin.y + view.size.height && top + height > view.origin.y;
    };
    for (std::size_t position = 0; position < model.items.size(); ++position) {
      auto* item = dynamic_cast<Item*>(list->cellAt(position));
      if (!item) continue;
      RC_ASSERT(item->key == model.items[position]);
      RC_ASSERT(item->label.get_text().raw() == textOf(item->key, model.style));
      if (!list->get_mapped()) continue;
      graphene_rect_t bounds;
      RC_ASSERT(
          gtk_widget_compute_bounds(GTK_WIDGET(item->gobj()), GTK_WIDGET(list->gobj()), &bounds));
      if (!inView(bounds.origin.y, bounds.size.height)) continue;
      int minimum = 0, natural = 0, ignored = 0;
      item->measure(Gtk::Orientation::VERTICAL, static_cast<int>(bounds.size.width), minimum,
                    natural, ignored, ignored);
      RC_ASSERT(static_cast<int>(bounds.size.height) == natural);
      // A cell sits in the middle of its row, as tall as its tallest cell.
      Row& row = rows[position / columns];
      const double top = bounds.origin.y;
      if (row.cells == 0) {
        row.top = top;
        row.height = bounds.size.height;
      } else {
        const double middle = row.top + row.height / 2;
        const double tallest = std::max<double>(row.height, bounds.size.height);
        row.top = middle - tallest / 2;
        row.height = tallest;
        RC_ASSERT(std::abs(bounds.origin.y + bounds.size.height / 2 - middle) <= 1.0);
      }
      ++row.cells;
    }
    RC_ASSERT(cells.size() >= rows.size());
    // Rows in view one below another lie one spacing apart.
    for (auto at = rows.begin(); at != rows.end(); ++at) {
      const auto next = std::next(at);
      if (next == rows.end() || next->first != at->first + 1) continue;
      RC_ASSERT(std::abs(next->second.top - (at->second.top + at->second.height + spacing)) <= 1.0);
    }
  }

  static std::size_t columnsAt(int width, bool grid) {
    if (!grid) return 1;
    return static_cast<std::size_t>(std::max(1, (width + spacing) / (columnWidth + spacing)));
  }

  std::vector<Key> items;
  int style = 0;
  Gtk::Window window;
  Gtk::Box column{Gtk::Orientation::VERTICAL};
  Gtk::Entry before;
  Gtk::ScrolledWindow scroller;
  Gtk::Entry after;
  Gtk::Box content{Gtk::Orientation::VERTICAL};
  Viewport viewport;
  LazyList* list = nullptr;
  Person person;
};

using Command = rc::state::Command<Model, ListWindow>;

// Every command acts on the window, lets GTK lay it out and paint, then checks it against the
// model as it is after the command.
struct Step : Command {
  void run(const Model& before, ListWindow& window) const final {
    act(before, window);
    settle();
    window.check(nextState(before));
  }
  virtual void act(const Model& before, ListWindow& window) const = 0;
};

// A new set of items, as when the store changes: the places stay, the items are others.
struct SetItems : Step {
  std::size_t count = *rc::gen::inRange<std::size_t>(0, mostItems + 1);

  void apply(Model& model) const override {
    model.items.clear();
    for (std::size_t i = 0; i < count; ++i) model.items.push_back(model.nextKey++);
    if (model.focus == Focus::item) {
      model.focusedItemGone(*model.rememberedPosition);
      if (model.items.empty()) {
        model.rememberedKey.reset();
        model.rememberedPosition.reset();
      }
      return;
    }
    if (model.rememberedPosition && *model.rememberedPosition < count) {
      model.rememberedKey = model.items[*model.rememberedPosition];
    } else {
      model.rememberedKey.reset();
      model.rememberedPosition.reset();
    }
  }
  void act(const Model& before, ListWindow& window) const override {
    window.items = nextState(before).items;
    window.list->setItems(window.items.size(), window.keyOf());
  }
  void show(std::ostream& out) const override { out << "setItems(" << count << ")"; }
};

// Some of the items kept, in another order, with new ones among them: a search or a change of
// the store that keeps products.
struct ChangeItems : Step {
  explicit ChangeItems(const Model& model) {
    const auto kept =
        *rc::gen::container<std::vector<bool>>(model.items.size(), rc::gen::arbitrary<bool>());
    const auto added = *rc::gen::inRange<std::size_t>(0, mostItems / 2);
    for (std::size_t i = 0; i < model.items.size(); ++i) {
      if (kept[i]) next.push_back(model.items[i]);
    }
    for (std::size_t i = 0; i < added && next.size() < mostItems; ++i) {
      next.push_back(model.nextKey + i);
    }
    newKeys = added;
    if (*rc::gen::arbitrary<bool>()) {
      for (std::size_t i = next.size(); i > 1; --i) {
        std::swap(next[i - 1], next[*rc::gen::inRange<std::size_t>(0, i)]);
      }
    }
  }

  std::vector<Key> next;
  std::size_t newKeys = 0;

  void apply(Model& model) const override {
    const auto focusedBefore =
        model.focus == Focus::item ? model.positionOf(model.focused) : std::nullopt;
    model.items = next;
    model.nextKey += newKeys;
    model.itemsChangedByKey(focusedBefore);
  }
  void act(const Model&, ListWindow& window) const override {
    window.items = next;
    window.list->changeItems(window.items.size(), window.keyOf());
  }
  void show(std::ostream& out) const override { out << "changeItems(" << next << ")"; }
};

// A key that moves the focus inside the list, pressed on the focused item.
struct Press : Step {
  const char* key =
      *rc::gen::element("Up", "Down", "Left", "Right", "Page_Up", "Page_Down", "Home", "End");

  void checkPreconditions(const Model& model) const override { RC_PRE(model.focus == Focus::item); }
  // Where the arrows, Home and End go among `count` items in `columns`; nothing for the page
  // keys, which go as far as the view is tall.
  std::optional<std::size_t> target(std::size_t from, std::size_t count,
                                    std::size_t columns) const {
    const std::string name = key;
    const std::size_t last = count - 1;
    if (name == "Home") return 0;
    if (name == "End") return last;
    if (name == "Up") return from >= columns ? from - columns : from;
    if (name == "Down")
      return from / columns == last / columns ? from : std::min(from + columns, last);
    if (name == "Left") return columns > 1 && from > 0 ? from - 1 : from;
    if (name == "Right") return columns > 1 && from < last ? from + 1 : from;
    return std::nullopt;
  }
  void apply(Model& model) const override { model.focusOn(reached); }
  void act(const Model& model, ListWindow& window) const override {
    const std::size_t from = *model.positionOf(model.focused);
    const std::size_t columns = ListWindow::columnsAt(window.list->get_width(), model.grid);
    window.person.press(key);
    settle();
    auto* item = dynamic_cast<Item*>(window.window.get_focus());
    RC_ASSERT((item != nullptr));
    RC_ASSERT(item->is_ancestor(*window.list));
    const std::size_t to = *model.positionOf(item->key);
    if (const auto expected = target(from, model.items.size(), columns)) {
      RC_ASSERT(to == *expected);
    } else {
      const bool down = std::string(key) == "Page_Down";
      RC_ASSERT((down ? to >= from : to <= from));
      RC_ASSERT(to % columns == from % columns || to == model.items.size() - 1);
    }
    // The list scrolled to it.
    graphene_rect_t bounds;
    RC_ASSERT(gtk_widget_compute_bounds(GTK_WIDGET(item->gobj()),
                                        GTK_WIDGET(window.scroller.gobj()), &bounds));
    RC_ASSERT(bounds.origin.y >= -1);
    RC_ASSERT(bounds.origin.y + bounds.size.height <= window.scroller.get_height() + 1);
    reached = to;
  }
  void show(std::ostream& out) const override { out << "press(" << key << ")"; }
  // Where a page key took the focus, which the model cannot foresee, as the list's heights
  // decide it: the model's next state follows it.
  mutable std::size_t reached = 0;
};

// Tab or Shift+Tab, from wherever the keyboard is.
struct Tab : Step {
  bool backward = *rc::gen::arbitrary<bool>();

  void apply(Model& model) const override {
    const auto enterList = [&] {
      if (const auto entry = model.entry()) {
        model.focusOn(*entry);
      } else {
        model.focus = Focus::view;
      }
    };
    switch (model.focus) {
      case Focus::before:
        backward ? void(model.focus = Focus::after) : enterList();
        break;
      case Focus::item:
      case Focus::view:
        model.focus = backward ? Focus::before : Focus::after;
        break;
      case Focus::after:
        backward ? enterList() : void(model.focus = Focus::before);
        break;
      case Focus::none:
        model.focus = backward ? Focus::after : Focus::before;
        break;
    }
  }
  void act(const Model&, ListWindow& window) const override {
    window.person.press("Tab", false, backward);
  }
  void show(std::ostream& out) const override { out << (backward ? "shiftTab" : "tab"); }
};

// The focus put on an item as a click or a screen reader puts it.
struct FocusItem : Step {
  explicit FocusItem(const Model& model)
      : position(*rc::gen::inRange<std::size_t>(0, std::max<std::size_t>(model.items.size(), 1))) {}
  std::size_t position;

  void checkPreconditions(const Model& model) const override {
    RC_PRE(position < model.items.size());
  }
  void apply(Model& model) const override { model.focusOn(position); }
  void act(const Model&, ListWindow& window) const override { window.list->focusItem(position); }
  void show(std::ostream& out) const override { out << "focusItem(" << position << ")"; }
};

// The view scrolled to a point between its top and its end.
struct Scroll : Step {
  int percent = *rc::gen::inRange(0, 101);

  void act(const Model&, ListWindow& window) const override {
    const auto scroll = window.scroller.get_vadjustment();
    scroll->set_value((scroll->get_upper() - scroll->get_page_size()) * percent / 100);
  }
  void show(std::ostream& out) const override { out << "scroll(" << percent << "%)"; }
};

// The view made wider or narrower: a grid gains or loses columns.
struct Resize : Step {
  int width = *rc::gen::elementOf(std::vector<int>(std::begin(widths), std::end(widths)));

  void act(const Model&, ListWindow& window) const override {
    window.scroller.set_size_request(width, viewHeight);
    window.window.set_default_size(1, 1);
  }
  void show(std::ostream& out) const override { out << "resize(" << width << ")"; }
};

// Every item's text taller or shorter than before, as a change of text size makes them, told to
// no one: the list finds out as it lays the rows out.
struct Restyle : Step {
  void apply(Model& model) const override { ++model.style; }
  void act(const Model& before, ListWindow& window) const override {
    window.style = before.style + 1;
    for (Gtk::Widget* child = window.list->get_first_child(); child;
         child = child->get_next_sibling()) {
      auto& item = dynamic_cast<Item&>(*child);
      item.show(item.key, window.style);
    }
  }
  void show(std::ostream& out) const override { out << "restyle"; }
};

// The list put away and shown again, as a section change does: it is new, and the keyboard
// leaves it.
struct PutAwayAndShow : Step {
  void apply(Model& model) const override {
    // Where the keyboard lands is known once the run has put the list away; as the steps are
    // drawn, before that, it is known only to have left the list.
    if (model.focus == Focus::item || model.focus == Focus::view) {
      model.focus = landed.value_or(Focus::none);
    }
    model.rememberedKey.reset();
    model.rememberedPosition.reset();
  }
  void act(const Model& model, ListWindow& window) const override {
    window.scroller.set_visible(false);
    settle();
    window.scroller.set_visible(true);
    // GTK puts the keyboard somewhere else in the window; not back on what was put away.
    landed.reset();
    if (model.focus == Focus::item || model.focus == Focus::view) {
      const Focus now = window.focus();
      RC_ASSERT(now != Focus::item);
      RC_ASSERT(now != Focus::view);
      landed = now;
    }
  }
  // Where the keyboard went from what was put away: the model's next state follows it.
  mutable std::optional<Focus> landed;
  void show(std::ostream& out) const override { out << "putAwayAndShow"; }
};

RC_GTEST_PROP(LazyListProperties, EveryCellShowsItsOwnItemAndTheKeyboardGoesWhereItShould, ()) {
  Model model;
  model.grid = *rc::gen::arbitrary<bool>();
  ListWindow window(model.grid);
  rc::state::check(model, window,
                   rc::state::gen::execOneOfWithArgs<SetItems, ChangeItems, Press, Tab, FocusItem,
                                                     Scroll, Resize, Restyle, PutAwayAndShow>());
}

}  // namespace
}  // namespace velmora::testing
