#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "support/ReferenceFilter.h"
#include "tests/widget/WindowTest.h"
#include "theme/Theme.h"
#include "widgets/DrawnItem.h"
#include "widgets/LazyList.h"

namespace velmora::testing {
namespace {

// Every seventh item's name runs on to two or three lines in its list, so rows differ in height.
constexpr const char* productTail = " of the long running series";
constexpr const char* eventTail =
    " was seen on a machine of the local network by the monitoring service, which reports every "
    "event it observes, verified or not";

std::string numbered(const std::string& prefix, std::size_t number) {
  std::string name = prefix + std::to_string(number);
  if (number % 7 != 0) return name;
  return name + (prefix == "Event " ? eventTail : productTail);
}

std::vector<ProductApp> numberedApps(std::size_t count) {
  std::vector<ProductApp> apps;
  for (std::size_t i = 0; i < count; ++i) {
    apps.emplace_back(numbered("Product ", i), i % 2 ? "Tools" : "Games", "1.0", "Active",
                      std::vector<std::string>{"Linux"}, "N/A", "Local");
  }
  return apps;
}

void fillApps(VelmoraStore& store, std::size_t count) {
  store.apps = numberedApps(count);
}

void fillEvents(VelmoraStore& store, std::size_t count) {
  std::vector<SecurityEvent> events;
  for (std::size_t i = 0; i < count; ++i) {
    events.emplace_back(SecurityEvent::Time{}, "A", SecurityEvent::Severity::high,
                        numbered("Event ", i), "Local");
  }
  store.securityEvents = std::move(events);
}

// One of the lists of the store's arrays: the section showing it, how to fill the store with
// numbered items, and which text of a cell names its item.
struct Lister {
  const char* name;
  Section section;
  const char* prefix;
  void (*fill)(VelmoraStore&, std::size_t);
  std::size_t nameText;
  int rowSpacing;
};

const Lister listers[] = {
    {"ApplicationsGrid", Section::apps, "Product ", fillApps, 1, theme::grid.spacing},
    {"ReleasesRows", Section::releases, "Product ", fillApps, 0, theme::releases.spacing},
    {"SecurityEvents", Section::security, "Event ", fillEvents, 0, theme::card.spacing},
};

std::vector<Gtk::Widget*> childrenOf(Gtk::Widget& widget) {
  std::vector<Gtk::Widget*> children;
  for (Gtk::Widget* child = widget.get_first_child(); child; child = child->get_next_sibling()) {
    children.push_back(child);
  }
  return children;
}

// Where a cell lies in the window, top and bottom.
struct Extent {
  float top;
  float bottom;
};

// One list at one length: the table is every list at the seeded catalogue's length and at
// 100,000.
class ListsInViewTest : public WindowTest,
                        public ::testing::WithParamInterface<std::tuple<Lister, std::size_t>> {
 protected:
  const Lister& lister() const { return std::get<0>(GetParam()); }
  std::size_t count() const { return std::get<1>(GetParam()); }

  LazyList& list() {
    return dynamic_cast<LazyList&>(*dynamic_cast<Screen&>(*root().screen()).list());
  }
  Gtk::ScrolledWindow& scroller() { return dynamic_cast<Gtk::ScrolledWindow&>(*root().screen()); }

  std::string nameOf(Gtk::Widget& cell) {
    return dynamic_cast<DrawnItem&>(cell).texts().at(lister().nameText);
  }

  // The number of the item a name names; nothing for a name of the seeded store.
  std::optional<std::size_t> numberIn(const std::string& name) {
    const std::string prefix = lister().prefix;
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    return std::stoul(name.substr(prefix.size()));
  }

  void ask(const std::string& name) {
    if (const auto number = numberIn(name)) asked.insert(*number);
  }

  // Notes every item the list's cells are given to show from now until `stopWatching`.
  void watch() {
    watched.clear();
    asked.clear();
    auto* screen = dynamic_cast<Screen*>(root().screen());
    if (!screen || !screen->list()) return;
    for (Gtk::Widget* cell : childrenOf(list())) {
      watched.insert(cell);
      watching.push_back(dynamic_cast<DrawnItem&>(*cell).signalRenamed().connect(
          [this, cell] { ask(nameOf(*cell)); }));
    }
  }

  void stopWatching() {
    for (sigc::connection& connection : watching) connection.disconnect();
    watching.clear();
    // A cell made since shows the item it was made for.
    for (Gtk::Widget* cell : childrenOf(list())) {
      if (!watched.count(cell)) ask(nameOf(*cell));
    }
  }

  void jumpTo(double fraction) {
    auto adjustment = scroller().get_vadjustment();
    adjustment->set_value(fraction * (adjustment->get_upper() - adjustment->get_page_size()));
  }

  // The list learns its full height as it lays out rows: each pass goes to the new bottom.
  void scrollToEnd() {
    auto adjustment = scroller().get_vadjustment();
    for (int pass = 0; pass < 5; ++pass) {
      const double before = adjustment->get_value();
      adjustment->set_value(adjustment->get_upper());
      settle();
      if (adjustment->get_value() == before) break;
    }
  }

  void expectOnlyWhatIsInView(const std::vector<std::size_t>& numbers, bool checkAsked);

  std::set<Gtk::Widget*> watched;
  std::vector<sigc::connection> watching;
  // The numbers of the items the list's cells were given to show.
  std::set<std::size_t> asked;
};

// The list shows `numbers`, in order: each drawn cell shows its own item, the rows in view are
// drawn whole and follow one another the list's spacing apart from the top edge of the view to
// the bottom, and the list holds cells only for them and one row more, and asked for nothing far
// from them.
void ListsInViewTest::expectOnlyWhatIsInView(const std::vector<std::size_t>& numbers,
                                             bool checkAsked) {
  LazyList& shown = list();
  ASSERT_EQ(shown.count(), numbers.size());
  const auto view = boundsInWindow(scroller());
  const float viewTop = view.origin.y;
  const float viewBottom = view.origin.y + view.size.height;
  std::map<std::size_t, Extent> drawn;
  std::set<float> columnStarts;
  for (std::size_t position = 0; position < shown.count(); ++position) {
    Gtk::Widget* cell = shown.cellAt(position);
    if (!cell || !cell->get_mapped()) continue;
    EXPECT_EQ(nameOf(*cell), numbered(lister().prefix, numbers[position])) << position;
    const auto bounds = boundsInWindow(*cell);
    drawn[position] = {bounds.origin.y, bounds.origin.y + bounds.size.height};
    columnStarts.insert(bounds.origin.x);
  }
  ASSERT_FALSE(drawn.empty());
  const std::size_t columns = columnStarts.size();
  const std::size_t rowCount = (shown.count() + columns - 1) / columns;
  // Each row is as tall as its tallest cell.
  std::map<std::size_t, Extent> rows;
  for (const auto& [position, extent] : drawn) {
    auto [row, added] = rows.try_emplace(position / columns, extent);
    row->second.top = std::min(row->second.top, extent.top);
    row->second.bottom = std::max(row->second.bottom, extent.bottom);
  }
  std::optional<std::size_t> firstRow, lastRow;
  for (const auto& [row, extent] : rows) {
    if (extent.top >= viewBottom || extent.bottom <= viewTop) continue;
    if (!firstRow) firstRow = row;
    lastRow = row;
  }
  ASSERT_TRUE(firstRow) << "something is drawn in view";
  for (std::size_t row = *firstRow; row <= *lastRow; ++row) {
    for (std::size_t position = row * columns;
         position < std::min(shown.count(), (row + 1) * columns); ++position) {
      EXPECT_TRUE(drawn.count(position)) << "item " << position << " of a row in view is drawn";
    }
    if (row > *firstRow && rows.count(row) && rows.count(row - 1)) {
      EXPECT_EQ(rows[row].top, rows[row - 1].bottom + static_cast<float>(lister().rowSpacing))
          << "row " << row;
    }
  }
  const auto spacing = static_cast<float>(lister().rowSpacing);
  if (*firstRow > 0) {
    EXPECT_LE(rows[*firstRow].top, viewTop + spacing);
  }
  if (*lastRow + 1 < rowCount) {
    EXPECT_GE(rows[*lastRow].bottom + spacing, viewBottom);
  }
  // Cells for as many rows as fit in the view, and one more below them; a row more after a jump,
  // counted in view before it was measured.
  float shortest = view.size.height;
  for (const auto& [row, extent] : rows) shortest = std::min(shortest, extent.bottom - extent.top);
  const auto fitting = static_cast<std::size_t>(std::ceil(view.size.height / (shortest + spacing)));
  EXPECT_LE(childrenOf(shown).size(), (fitting + 3) * columns);
  if (!checkAsked) return;
  // Nothing asked for beyond the rows in view, one row below them, and after a jump the rows
  // counted in view before they were measured.
  for (std::size_t number : asked) {
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number) continue;
    const auto row = static_cast<std::size_t>(at - numbers.begin()) / columns;
    EXPECT_LE(*firstRow, row + 2) << "asked for item " << number;
    EXPECT_LE(row, *lastRow + 2) << "asked for item " << number;
  }
}

// The list, filled while it is shown, scrolled and changed, builds and asks for only what is in
// view; scrolled to the end, it ends with the last item.
TEST_P(ListsInViewTest, BuildsOnlyWhatIsInViewWhateverChanges) {
  std::vector<std::size_t> all(count());
  for (std::size_t i = 0; i < count(); ++i) all[i] = i;
  const std::string search = "Product 1";
  std::vector<std::size_t> searched;
  // Only the Applications grid hears the search: the other lists' items are not named as
  // products, and a product's name holds no number of theirs.
  if (lister().section == Section::apps) {
    for (const ProductApp& app : filtered(numberedApps(count()), search)) {
      searched.push_back(*numberIn(app.name));
    }
  }
  struct Step {
    const char* what;
    std::function<void()> act;
    // The items then shown; nothing while the seeded store is.
    const std::vector<std::size_t>* shows;
    bool searches = false;
    // New items or a new width lay the same scroll out anew, far from where it then settles:
    // what the list showed on the way there is another matter.
    bool relaysOut = false;
  };
  const Step steps[] = {
      {"opened", [&] { open(lister().section); }, nullptr},
      {"filled while shown", [&] { lister().fill(*store, count()); }, &all},
      {"jumped halfway", [&] { jumpTo(0.5); }, &all},
      {"jumped back a quarter of the way", [&] { jumpTo(0.25); }, &all},
      {"scrolled to the end", [&] { scrollToEnd(); }, &all},
      {"jumped back to three quarters", [&] { jumpTo(0.75); }, &all},
      {"a search narrows it", [&] { person.paste(root().topBar().searchField(), search); },
       &searched, true, true},
      {"clearing the search widens it", [&] { root().topBar().searchField().set_text(""); }, &all,
       true, true},
      {"the window grows", [&] { person.resize(*window, 2400, 1400); }, &all, false, true},
      {"shown again",
       [&] {
         open(Section::command);
         open(lister().section);
       },
       &all},
  };
  for (const Step& step : steps) {
    if (step.searches && lister().section != Section::apps) continue;
    SCOPED_TRACE(step.what);
    watch();
    step.act();
    settle();
    stopWatching();
    if (step.shows) expectOnlyWhatIsInView(*step.shows, !step.relaysOut);
    if (std::string_view(step.what) == "scrolled to the end") {
      Gtk::Widget* last = list().cellAt(count() - 1);
      ASSERT_NE(last, nullptr) << "the last item ends the list";
      EXPECT_EQ(nameOf(*last), numbered(lister().prefix, count() - 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryList, ListsInViewTest,
                         ::testing::Combine(::testing::ValuesIn(listers),
                                            ::testing::Values(std::size_t{20},
                                                              std::size_t{100'000})),
                         [](const ::testing::TestParamInfo<ListsInViewTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "Of" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace velmora::testing
