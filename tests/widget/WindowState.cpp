/*
 * Checks that a whole window agrees with an expected section and search text. The window-level
 * check compares the selection, the top bar, the sidebar and both copies of the search, then
 * passes the screen on to be checked by section; the Applications screen is also compared with a
 * plain filter run over the store's products. A failed ASSERT returns only from the helper it
 * stands in, so the caller carries on after it.
 */
#include "tests/widget/WindowState.h"

#include <gtest/gtest.h>

#include "model/ProductSearchIndex.h"
#include "screens/ApplicationTile.h"
#include "screens/ApplicationsView.h"
#include "screens/CommandDashboard.h"
#include "screens/EmptyState.h"
#include "screens/ReleasesView.h"
#include "screens/SecurityView.h"
#include "screens/SettingsView.h"
#include "screens/SystemsView.h"
#include "support/ReferenceFilter.h"
#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// The grid holds as many products as the plain filter keeps, and every tile drawn shows the one
// the filter keeps at its place.
void expectApplications(ApplicationsView& view, const VelmoraStore& store,
                        const Glib::ustring& search) {
  const std::vector<ProductApp>& apps = store.apps.get();
  // These are indices into `apps`, in grid order: with {0, 3} kept, the tile at position 1 must
  // show apps[3].
  const std::vector<std::size_t> kept = filteredIndices(apps, search.raw(), currentTextLocale());
  LazyList& grid = *view.list();
  ASSERT_EQ(grid.count(), kept.size()) << "the grid holds another search's products";
  std::size_t drawn = 0;
  for (std::size_t position = 0; position < kept.size(); ++position) {
    Gtk::Widget* tile = grid.cellAt(position);
    // A position with no cell, or one not mapped, is skipped, so only tiles on show are compared.
    if (!tile || !tile->get_mapped()) continue;
    ++drawn;
    const ProductApp& app = apps[kept[position]];
    // The badge's letter, the name, the category.
    const std::vector<std::string> texts = visibleTexts(*tile);
    ASSERT_GE(texts.size(), 3u) << "tile " << position;
    ASSERT_EQ(texts[1], app.name) << "tile " << position;
    ASSERT_EQ(texts[2], app.category) << "tile " << position;
  }
  // The loop finds tiles by position, this count by walking the grid: two matched tiles and a
  // third left over give 2 against 3.
  EXPECT_EQ(drawn, descendants<ApplicationTile>(grid).size())
      << "a tile drawn shows no product the filter keeps";
  // Without this, a grid that draws nothing would pass, as the loop would skip every position and
  // compare 0 with 0.
  if (!kept.empty()) {
    EXPECT_GT(drawn, 0u) << "the grid draws none of its products";
  }
}

void expectScreen(Gtk::Widget* screen, const VelmoraStore& store, Section selected,
                  const Glib::ustring& search) {
  ASSERT_NE(screen, nullptr);
  // There is no default: a section without a case here would have its screen checked only for
  // null.
  switch (selected.value()) {
    case Section::command:
      EXPECT_NE(dynamic_cast<CommandDashboard*>(screen), nullptr);
      break;
    case Section::apps: {
      auto* applications = dynamic_cast<ApplicationsView*>(screen);
      ASSERT_NE(applications, nullptr);
      expectApplications(*applications, store, search);
      break;
    }
    case Section::revenue:
      EXPECT_NE(dynamic_cast<EmptyState*>(screen), nullptr);
      break;
    case Section::security:
      EXPECT_NE(dynamic_cast<SecurityView*>(screen), nullptr);
      break;
    case Section::releases:
      EXPECT_NE(dynamic_cast<ReleasesView*>(screen), nullptr);
      break;
    case Section::systems:
      EXPECT_NE(dynamic_cast<SystemsView*>(screen), nullptr);
      break;
    case Section::settings:
      EXPECT_NE(dynamic_cast<SettingsView*>(screen), nullptr);
      break;
  }
}

}  // namespace

void expectWindowShows(MainWindow& window, const VelmoraStore& store, Section selected,
                       const Glib::ustring& search) {
  RootView& root = window.rootView();
  const std::string title(selected.rawValue());
  EXPECT_EQ(root.selected(), selected);
  EXPECT_EQ(root.topBar().title().get_text().raw(), title);
  EXPECT_EQ(root.topBar().path().get_text().raw(), "Velmora / " + title);
  // Checks the unselected rows too, so a highlight left on the previous row fails.
  for (Section section : Section::allCases()) {
    EXPECT_EQ(root.sidebar().row(section).has_css_class("vm-selected"), section == selected)
        << section.rawValue();
  }
  // Compared as bytes, not collated, and not printed: a 1 MiB text in a failure would bury the
  // report.
  EXPECT_TRUE(root.topBar().searchField().get_text().raw() == search.raw())
      << "the field shows " << root.topBar().searchField().get_text().bytes() << " bytes, "
      << search.bytes() << " expected";
  EXPECT_TRUE(root.search().raw() == search.raw()) << "the root view holds another search";
  expectScreen(root.screen(), store, selected, search);
}

}  // namespace velmora::testing
