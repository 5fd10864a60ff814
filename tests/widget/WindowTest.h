#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "tests/widget/Person.h"
#include "widgets/LazyList.h"

namespace velmora::testing {

// A real window on the test display, showing a fresh store, at the minimum size.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  RootView& root() { return window->rootView(); }
  // Shows a section the way a person does: a click on its sidebar row.
  void open(Section section);
  // The list of the screen shown; fails the test if it has none.
  LazyList& shownList();

  std::unique_ptr<VelmoraStore> store = std::make_unique<VelmoraStore>();
  std::unique_ptr<MainWindow> window;
  Person person;
};

// What a person reads: the texts of every visible label in `widget`, and of every item that draws
// its own, in tree order.
std::vector<std::string> visibleTexts(Gtk::Widget& widget);

// A text as an item that draws its own texts draws it: where in the window, and in what colour.
struct DrawnTextInWindow {
  std::string text;
  graphene_rect_t bounds;
  Gdk::RGBA colour;
};
std::vector<DrawnTextInWindow> drawnTexts(Gtk::Widget& item);

// Every widget of type W under `widget` that is drawn, in tree order.
template <class W>
std::vector<W*> descendants(Gtk::Widget& widget) {
  std::vector<W*> found;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (!child->get_mapped()) continue;
    if (auto* match = dynamic_cast<W*>(child)) found.push_back(match);
    auto deeper = descendants<W>(*child);
    found.insert(found.end(), deeper.begin(), deeper.end());
  }
  return found;
}

// What a person reads on the Applications screen: the name on each tile in view, in reading
// order.
std::vector<std::string> tileNames(Gtk::Widget& screen);

// Where `widget` lies in its window, after layout.
graphene_rect_t boundsInWindow(Gtk::Widget& widget);

// The colour GTK draws a widget's text in.
Gdk::RGBA textColour(Gtk::Widget& widget);

// Whether two colours look the same: every channel within one step of 255.
::testing::AssertionResult sameColour(const Gdk::RGBA& actual, const Gdk::RGBA& expected);

}  // namespace velmora::testing
