/*
 * Shows the catalogue's size and its leading products in widgets that are kept and refilled. The
 * constructor builds the metric tiles and an empty priority card; reload() then reads the store,
 * matches the number of rows to it and writes each product into its row.
 */
#include "screens/CommandDashboard.h"

#include <glib/gi18n.h>

#include <algorithm>

#include "screens/Card.h"
#include "screens/Metric.h"
#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

constexpr std::size_t priorityCount = 10;

}  // namespace

CommandDashboard::CommandDashboard(VelmoraStore& store) : store_(store) {
  // Building the content sets trackedProducts_ and card_, which reload() dereferences, so it must
  // come first.
  setContent(views::column(theme::command.spacing, {&metricRow(), &priorityCard()}));
  reload();
}

void CommandDashboard::reload() {
  const auto& apps = store_.apps.get();
  trackedProducts_->set_text(std::to_string(apps.size()));
  // With 3 products this gives 3 rows and with 25 it gives 10, so apps[i] below stays in range.
  const std::size_t count = std::min(priorityCount, apps.size());
  card_->changeTexts([&] {
    resizeRows(count);
    for (std::size_t i = 0; i < count; ++i) show(rows_[i], apps[i]);
  });
}

// Works at the end only, so the remaining rows keep their widgets: going from 10 products to 7
// removes the last three. The entries of rows_ must stay in step with the rows in the card.
void CommandDashboard::resizeRows(std::size_t count) {
  while (rows_.size() > count) {
    card_->remove(*rows_.back().row);
    rows_.pop_back();
  }
  while (rows_.size() < count) {
    rows_.push_back(productRow());
    card_->append(*rows_.back().row);
  }
}

Gtk::Widget& CommandDashboard::metricRow() {
  // Qualified because the member of the same name hides the free function here.
  return velmora::metricRow({
      &metric("square.stack.3d.up.fill", "", "Tracked Products", "apps & systems",
              &trackedProducts_),
      &metric("sterlingsign.circle.fill", "\u2014", "Verified Revenue", "connect a trusted ledger"),
      &metric("shield.lefthalf.filled", "Local", "Security", "no verified incident feed"),
      &metric("desktopcomputer", "5", "Platforms", "native targets"),
  });
}

Gtk::Widget& CommandDashboard::priorityCard() {
  card_ = &card("Priority Applications", "Your product ecosystem", {});
  return *card_;
}

// The texts start empty, as reload() fills a new row right after resizeRows() adds it.
CommandDashboard::ProductRow CommandDashboard::productRow() {
  auto& name = views::fittingText("", {"vm-semibold"});
  auto& category = views::fittingText("", {"vm-secondary"});
  auto& version = views::fittingText("", {"vm-gold"});
  auto& status = views::fittingText("");
  auto& row = views::row(theme::defaultSpacing,
                         {
                             &WidthFrame::fixed(name, theme::command.nameColumnWidth),
                             &category,
                             &views::spacer(),
                             &version,
                             &status,
                         });
  return {&row, &name, &category, &version, &status};
}

void CommandDashboard::show(const ProductRow& row, const ProductApp& app) {
  row.name->set_text(app.name);
  row.category->set_text(app.category.str());
  row.version->set_text(views::versionText(app.version.str()));
  row.status->set_text(app.status.str());
  views::setStatusStyle(*row.status, app.status);
}

}  // namespace velmora
