#include "screens/SystemsView.h"

#include <glib/gi18n.h>

#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

Gtk::Widget& systemRow(std::string_view platform, std::string_view stack) {
  auto& native = views::line(_("Native"), {"vm-caption", "vm-bold", "vm-green"});
  auto& names =
      views::vstack(theme::defaultSpacing,
                    {
                        &views::text(views::ustring(platform), {"vm-headline"}),
                        &views::text(views::ustring(stack), {"vm-caption", "vm-secondary"}),
                    });
  auto& row =
      views::hstack(theme::defaultSpacing, {
                                               &views::symbol("desktopcomputer", {"vm-gold"}),
                                               &WidthFrame::natural(names),
                                               &views::spacer(),
                                               &native,
                                           });
  row.add_css_class("vm-system-row");
  return row;
}

}  // namespace

SystemsView::SystemsView() {
  auto& rows = views::vstack(theme::systems.spacing);
  for (const auto& [platform, stack] : systems) rows.append(systemRow(platform, stack));
  setContent(rows);
}

}  // namespace velmora
