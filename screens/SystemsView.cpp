/*
 * Fills the Systems screen with one row per entry of the fixed `systems` table, in table order.
 * The rows are built once, in the constructor, and take nothing from the store, so the inherited
 * empty reload suffices.
 */
#include "screens/SystemsView.h"

#include <glib/gi18n.h>

#include "theme/Theme.h"
#include "widgets/Block.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

Gtk::Widget& systemRow(std::string_view platform, std::string_view stack) {
  // The same status for every row: the table holds only platform and stack.
  auto& native = views::line(_("Native"), {"vm-caption", "vm-bold", "vm-green"});
  // Kept as a reference because it is used twice: shown in the column, then given to nameAfter to
  // name the row.
  auto& name = views::text(views::ustring(platform), {"vm-headline"});
  auto& names =
      views::column(theme::defaultSpacing,
                    {&name, &views::text(views::ustring(stack), {"vm-caption", "vm-secondary"})});
  // One stop for the keyboard, read as the platform, its stack and its status.
  auto& row = *Gtk::make_managed<Block>(Gtk::Orientation::HORIZONTAL, theme::defaultSpacing);
  views::fillRow(row, {
                          &views::symbol("desktopcomputer", {"vm-gold"}),
                          &WidthFrame::natural(names),
                          &views::spacer(),
                          &native,
                      });
  row.nameAfter(name);
  row.add_css_class("vm-system-row");
  return row;
}

}  // namespace

SystemsView::SystemsView() {
  auto& rows = views::column(theme::systems.spacing);
  for (const auto& [platform, stack] : systems) rows.append(systemRow(platform, stack));
  setContent(rows);
}

}  // namespace velmora
