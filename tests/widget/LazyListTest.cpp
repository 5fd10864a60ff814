#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/window.h>

#include <set>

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
        &LazyList::of<Numbered>(scroller, {spacing}, [this](Numbered& item, std::size_t position) {
          asked.insert(position);
          item.label.set_text(textOf(position));
        });
    content.append(*list);
    scroller.set_child(content);
    window.set_child(scroller);
    window.present();
    settle();
  }

  Glib::RefPtr<Gtk::Adjustment> scroll() { return scroller.get_vadjustment(); }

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
  LazyList* list = nullptr;
  std::set<std::size_t> asked;
  Person person;
};

TEST_F(LazyListTest, AsksOnlyForTheItemsInViewAndOneRowMoreWhereverItIsScrolled) {
  list->setCount(100'000);
  settle();
  for (double fraction : {0.0, 0.5, 0.25, 1.0, 0.75}) {
    SCOPED_TRACE(fraction);
    asked.clear();
    scroll()->set_value(fraction * (scroll()->get_upper() - scroll()->get_page_size()));
    settle();
    const auto shown = inView();
    ASSERT_FALSE(shown.empty());
    // Nothing is asked for beyond the items in view, one row below them, and after a jump the
    // rows counted in view before they were measured.
    for (std::size_t position : asked) {
      EXPECT_GE(position + 2, shown.front()) << position;
      EXPECT_LE(position, shown.back() + 2) << position;
    }
    // Every item in view is drawn: the rows follow one another with the spacing between them,
    // from the top edge to the bottom edge.
    EXPECT_LE(*topInView(shown.front()), spacing);
    for (std::size_t i = 1; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i], shown[i - 1] + 1);
      EXPECT_EQ(*topInView(shown[i]),
                *topInView(shown[i - 1]) + list->cellAt(shown[i - 1])->get_height() + spacing);
    }
    const double bottom = *topInView(shown.back()) + list->cellAt(shown.back())->get_height();
    if (shown.back() + 1 < list->count()) {
      EXPECT_GE(bottom + spacing, viewHeight);
    }
  }
}

TEST_F(LazyListTest, WhatIsInViewStaysPutWhileRowsScrollingInTurnOutAnotherHeight) {
  list->setCount(10'000);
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
      {"a first count", [&] { list->setCount(50); }},
      {"scrolled to the end", [&] { scroll()->set_value(scroll()->get_upper()); }},
      {"fewer items than fill the view", [&] { list->setCount(3); }},
      {"none", [&] { list->setCount(0); }},
      {"many again", [&] { list->setCount(5'000); }},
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
    EXPECT_EQ(list->cells().size(), inView().size() + (list->count() > inView().size() ? 1 : 0))
        << "the rows in view, and one more below them while there is one";
  }
}

TEST_F(LazyListTest, TheFocusedItemKeepsItsWidgetScrolledOutOfViewAndTheKeysGoOnFromIt) {
  list->setCount(1'000);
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

}  // namespace
}  // namespace velmora::testing
