/*
 * Opens and closes the window the widget tests act on, and reads back the texts, places and
 * colours it shows. The readers walk the widget tree from the widget they are given and step over
 * children that are not mapped. Places are worked out relative to the window at the root of that
 * tree, so a widget must be in a window and laid out before its bounds are asked for.
 */
#include "tests/widget/WindowTest.h"

#include <gtkmm/label.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "screens/ApplicationTile.h"
#include "support/AppWindow.h"
#include "widgets/DrawnItem.h"

namespace velmora::testing {

void WindowTest::SetUp() {
  // The fixture's member initialiser has already made the store, so the window can be opened on it
  // here.
  window = support::openWindow(*store);
  settle();
}

void WindowTest::TearDown() {
  // The window goes before the store it was opened on, which lives until the fixture itself is
  // destroyed.
  window.reset();
  settle();
}

void WindowTest::open(Section section) {
  person.click(root().sidebar().row(section));
}

// A screen of another type and a screen without a list both end in the one throw. A reference has
// to be returned, so there is no value to carry on with, and GoogleTest reports the exception as a
// failure.
LazyList& WindowTest::shownList() {
  auto* screen = dynamic_cast<Screen*>(root().screen());
  LazyList* list = screen ? screen->list() : nullptr;
  if (!list) throw std::runtime_error("the screen shown has no list");
  return *list;
}

namespace {

// A widget's own texts go in before those of its children. An unmapped child is skipped with
// everything below it, but the widget first passed in is read whether it is mapped or not.
void addTexts(Gtk::Widget& widget, std::vector<std::string>& texts) {
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) texts.push_back(label->get_text());
  if (auto* item = dynamic_cast<DrawnItem*>(&widget)) {
    for (const Glib::ustring& text : item->texts()) texts.push_back(text);
  }
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    if (child->get_mapped()) addTexts(*child, texts);
  }
}

}  // namespace

std::vector<std::string> visibleTexts(Gtk::Widget& widget) {
  std::vector<std::string> texts;
  addTexts(widget, texts);
  return texts;
}

std::vector<DrawnTextInWindow> drawnTexts(Gtk::Widget& item) {
  std::vector<DrawnTextInWindow> texts;
  auto* drawn = dynamic_cast<DrawnItem*>(&item);
  if (!drawn) {
    ADD_FAILURE() << "the widget does not draw its own texts";
    return texts;
  }
  GtkWidget* window = GTK_WIDGET(item.get_root()->gobj());
  for (const PlacedText& placed : drawn->placedTexts()) {
    graphene_point_t origin;
    // The point goes from the item's coordinates to the window's, while the size is taken over
    // unchanged. A failed conversion is recorded without ending the loop, so the remaining texts
    // are still collected.
    if (!gtk_widget_compute_point(item.gobj(), window, &placed.box.origin, &origin)) {
      ADD_FAILURE() << "the item is not laid out in a window";
    }
    texts.push_back({placed.text->text(),
                     graphene_rect_t{.origin = origin, .size = placed.box.size}, placed.colour});
  }
  return texts;
}

std::vector<std::string> tileNames(Gtk::Widget& screen) {
  const graphene_rect_t view = boundsInWindow(screen);
  std::vector<std::pair<graphene_point_t, std::string>> inView;
  for (ApplicationTile* tile : descendants<ApplicationTile>(screen)) {
    const graphene_rect_t bounds = boundsInWindow(*tile);
    // The row below what is in view is built and laid out, but not seen.
    if (!graphene_rect_intersection(&bounds, &view, nullptr)) continue;
    // The badge's letter, then the name.
    inView.emplace_back(bounds.origin, visibleTexts(*tile).at(1));
  }
  // Tiles at (200, 0), (0, 100) and (0, 0) come out as (0, 0), (200, 0), (0, 100). The heights are
  // compared exactly, so tiles of one row must share the same y.
  std::sort(inView.begin(), inView.end(), [](const auto& a, const auto& b) {
    return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
  });
  std::vector<std::string> names;
  for (const auto& [origin, name] : inView) names.push_back(name);
  return names;
}

graphene_rect_t boundsInWindow(Gtk::Widget& widget) {
  graphene_rect_t bounds;
  if (!gtk_widget_compute_bounds(widget.gobj(), GTK_WIDGET(widget.get_root()->gobj()), &bounds)) {
    ADD_FAILURE() << "widget is not laid out in a window";
  }
  return bounds;
}

Gdk::RGBA textColour(Gtk::Widget& widget) {
  return widget.get_style_context()->get_color();
}

}  // namespace velmora::testing

namespace velmora::testing {

::testing::AssertionResult sameColour(const Gdk::RGBA& actual, const Gdk::RGBA& expected) {
  // Channels run from 0 to 1, so a step is about 0.0039: 0.055 and 14/255, about 0.0549, count as
  // the same, while 0.055 and 0.065 do not.
  const double step = 1.0 / 255;
  const bool same = std::abs(actual.get_red() - expected.get_red()) <= step &&
                    std::abs(actual.get_green() - expected.get_green()) <= step &&
                    std::abs(actual.get_blue() - expected.get_blue()) <= step &&
                    std::abs(actual.get_alpha() - expected.get_alpha()) <= step;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.to_string() << " is not " << expected.to_string();
}

}  // namespace velmora::testing
