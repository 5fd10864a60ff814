#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include <map>
#include <numeric>

#include "support/Settle.h"
#include "tests/widget/Person.h"
#include "tests/widget/WindowTest.h"
#include "widgets/ItemBox.h"
#include "widgets/LazyList.h"

namespace velmora::testing {
namespace {

constexpr int spacing = 6;
constexpr int viewWidth = 400;
constexpr int viewHeight = 300;

// One item: its number, focusable as a whole.
class Numbered : public ItemBox {
 public:
  Numbered()
      : Glib::ObjectBase("VelmoraTestNumbered"),
        ItemBox(Role::listItem, Gtk::Orientation::VERTICAL, 0) {
    append(label);
  }

  Gtk::Label label;
};

std::string textOf(std::size_t position) {
  const std::string name = "Item " + std::to_string(position);
  return position % 7 == 0 ? name + "\n\n" : name;
}

std::string textOf(Gtk::Widget* item) {
  auto* numbered = dynamic_cast<Numbered*>(item);
  return numbered ? numbered->label.get_text().raw() : "";
}

// A list of numbered items in a scroll view of its own window: every seventh item runs to three
// lines, so rows differ in height.
class LazyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scroller.set_policy(Gtk::PolicyType::NEVER, Gtk::PolicyType::AUTOMATIC);
    scroller.set_size_request(viewWidth, viewHeight);
    list =
        &LazyList::of<Numbered>(viewport, {spacing}, [this](Numbered& item, std::size_t position) {
          item.label.set_text(textOf(itemAt(position)));
        });
    content.append(*list);
    viewport.setChild(content);
    scroller.set_child(viewport);
    window.set_child(scroller);
    window.present();
    settle();
  }

  Glib::RefPtr<Gtk::Adjustment> scroll() { return scroller.get_vadjustment(); }

  // The number of the item at `position`: the position, unless the items were changed to others.
  std::size_t itemAt(std::size_t position) const {
    return numbers.empty() ? position : numbers[position];
  }
  // Changes the items to those numbered `next`, each keyed by its number.
  void changeTo(std::vector<std::size_t> next) {
    numbers = std::move(next);
    list->changeItems(numbers.size(), [this](std::size_t position) { return numbers[position]; });
  }

  // Where the item's widget lies in the view, or nothing when no widget shows it.
  std::optional<double> topInView(std::size_t position) {
    Gtk::Widget* cell = list->cellAt(position);
    if (!cell) return std::nullopt;
    graphene_rect_t bounds;
    if (!gtk_widget_compute_bounds(cell->gobj(), GTK_WIDGET(scroller.gobj()), &bounds))
      return std::nullopt;
    return bounds.origin.y;
  }

  // The items whose widgets lie at least partly in view.
  std::vector<std::size_t> inView() {
    std::vector<std::size_t> shown;
    for (std::size_t position = 0; position < list->count(); ++position) {
      Gtk::Widget* cell = list->cellAt(position);
      if (!cell || !cell->get_mapped()) continue;
      const double top = *topInView(position);
      if (top < viewHeight && top + cell->get_height() > 0) shown.push_back(position);
    }
    return shown;
  }

  Gtk::Window window;
  Gtk::ScrolledWindow scroller;
  Gtk::Box content{Gtk::Orientation::VERTICAL};
  Viewport viewport;
  LazyList* list = nullptr;
  std::vector<std::size_t> numbers;
  Person person;
};

TEST_F(LazyListTest, WhatIsInViewStaysPutWhileRowsScrollingInTurnOutAnotherHeight) {
  list->setItems(10'000);
  settle();
  // A jump lands among rows never measured; scrolling back up then meets them one by one.
  scroll()->set_value(scroll()->get_upper() / 2);
  settle();
  for (int step = 0; step < 40; ++step) {
    const std::size_t top = inView().front();
    const double before = *topInView(top);
    const double value = scroll()->get_value();
    scroll()->set_value(value - 17);
    settle();
    const double moved = scroll()->get_value() - value;
    ASSERT_TRUE(topInView(top)) << "step " << step;
    EXPECT_DOUBLE_EQ(*topInView(top), before + 17) << "step " << step;
    EXPECT_LE(moved, 0.0) << "the scroll never runs the other way";
  }
}

TEST_F(LazyListTest, ItemsShowTheirOwnTextsAfterEveryKindOfChange) {
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const Step steps[] = {
      {"a first count", [&] { list->setItems(50); }},
      {"scrolled to the end", [&] { scroll()->set_value(scroll()->get_upper()); }},
      {"fewer items than fill the view", [&] { list->setItems(3); }},
      {"none", [&] { list->setItems(0); }},
      {"many again", [&] { list->setItems(5'000); }},
      {"narrower", [&] { scroller.set_size_request(viewWidth / 2, viewHeight); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    settle();
    EXPECT_EQ(list->get_visible(), list->count() > 0) << "an empty list takes no room";
    for (std::size_t position : inView()) {
      EXPECT_EQ(textOf(list->cellAt(position)), textOf(position));
    }
    const auto shown = inView();
    const bool rowBelow = !shown.empty() && shown.back() + 1 < list->count();
    EXPECT_EQ(list->cells().size(), shown.size() + (rowBelow ? 1 : 0))
        << "the rows in view, and one more below them while there is one";
  }
}

TEST_F(LazyListTest, TheFocusedItemKeepsItsWidgetScrolledOutOfViewAndTheKeysGoOnFromIt) {
  list->setItems(1'000);
  settle();
  list->focusItem(2);
  settle();
  Gtk::Widget* focused = window.get_focus();
  ASSERT_EQ(focused, list->cellAt(2));
  scroll()->set_value(scroll()->get_upper());
  settle();
  EXPECT_EQ(window.get_focus(), focused);
  EXPECT_EQ(textOf(focused), textOf(2)) << "no other item took over the focused widget";

  person.focus(window);
  const std::pair<const char*, std::size_t> keys[] = {{"Down", 3}, {"End", 999}, {"Up", 998},
                                                      {"Home", 0}, {"Up", 0},    {"Page_Down", 0}};
  for (const auto& [key, expected] : keys) {
    SCOPED_TRACE(key);
    const std::size_t lastInView = inView().back();
    person.press(key);
    settle();
    auto* item = dynamic_cast<Numbered*>(window.get_focus());
    ASSERT_NE(item, nullptr);
    const std::size_t position = std::stoul(textOf(item).substr(std::string("Item ").size()));
    if (std::string_view(key) == "Page_Down") {
      // A page on: the item at the bottom of the view before, or below it.
      EXPECT_GE(position, lastInView);
    } else {
      EXPECT_EQ(position, expected);
    }
    EXPECT_EQ(list->cellAt(position), item);
    const auto top = topInView(position);
    ASSERT_TRUE(top);
    EXPECT_GE(*top, 0.0) << "scrolled to the focused item";
    EXPECT_LE(*top + item->get_height(), viewHeight);
  }
}

// One jump to the end lands among rows never measured, some taller than counted: the view goes on
// until the last row's bottom is the view's.
TEST_F(LazyListTest, EndReachesTheVeryEndOfALongListOfUnevenRows) {
  list->setItems(100'000);
  settle();
  list->focusItem(0);
  settle();
  person.focus(window);
  person.press("End");
  settle();
  Gtk::Widget* last = list->cellAt(99'999);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(window.get_focus(), last);
  EXPECT_DOUBLE_EQ(scroll()->get_value(), scroll()->get_upper() - scroll()->get_page_size());
  EXPECT_DOUBLE_EQ(*topInView(99'999) + last->get_height(), viewHeight);
}

TEST_F(LazyListTest, TheItemsInViewAreOnCellsAsSoonAsTheItemsChange) {
  // A search's keystroke leaves its frame only the layout: the rows in view take their new items
  // as the change is made, not when the window is next laid out.
  std::vector<std::size_t> all(100);
  std::iota(all.begin(), all.end(), 0);
  std::vector<std::size_t> odd;
  for (std::size_t number : all) {
    if (number % 2 == 1) odd.push_back(number);
  }
  changeTo(all);
  settle();
  const std::vector<std::size_t> shown = inView();
  ASSERT_FALSE(shown.empty());
  changeTo(odd);
  for (std::size_t position : shown) {
    SCOPED_TRACE(position);
    Gtk::Widget* cell = list->cellAt(position);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(cell), textOf(itemAt(position)));
  }
}

TEST_F(LazyListTest, ACellKeepsItsItemAndTheFocusWhileTheItemsChange) {
  std::vector<std::size_t> all(1'000);
  std::iota(all.begin(), all.end(), 0);
  std::vector<std::size_t> even;
  for (std::size_t number : all) {
    if (number % 2 == 0) even.push_back(number);
  }
  const std::vector<std::size_t> reversed(all.rbegin(), all.rend());
  std::vector<std::size_t> othersFirst(500);
  std::iota(othersFirst.begin(), othersFirst.end(), 1'000);
  othersFirst.insert(othersFirst.end(), all.begin(), all.end());

  changeTo(all);
  settle();
  list->focusItem(2);
  settle();
  Gtk::Widget* focused = window.get_focus();
  ASSERT_EQ(focused, list->cellAt(2));
  const std::pair<const char*, const std::vector<std::size_t>*> steps[] = {
      {"narrowed to the even items", &even},
      {"widened again", &all},
      {"reversed: the focused item goes out of view", &reversed},
      {"new items before all of them", &othersFirst},
  };
  for (const auto& [what, items] : steps) {
    SCOPED_TRACE(what);
    std::map<std::size_t, Gtk::Widget*> before;
    for (std::size_t position : inView()) before[itemAt(position)] = list->cellAt(position);
    changeTo(*items);
    settle();
    for (std::size_t position : inView()) {
      EXPECT_EQ(textOf(list->cellAt(position)), textOf(itemAt(position)));
      const auto kept = before.find(itemAt(position));
      if (kept != before.end()) {
        EXPECT_EQ(list->cellAt(position), kept->second) << "item " << kept->first;
      }
    }
    const auto focusedAt = std::find(items->begin(), items->end(), 2) - items->begin();
    EXPECT_EQ(window.get_focus(), focused);
    EXPECT_EQ(list->cellAt(static_cast<std::size_t>(focusedAt)), focused);
    EXPECT_EQ(textOf(focused), textOf(2));
  }
  // The keys go on from where the focused item is now.
  person.focus(window);
  person.press("Down");
  settle();
  EXPECT_EQ(textOf(window.get_focus()), textOf(3));
}

}  // namespace
}  // namespace velmora::testing
