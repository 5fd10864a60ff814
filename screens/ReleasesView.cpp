#include "screens/ReleasesView.h"

#include <glib/gi18n.h>
#include <gtkmm/button.h>

#include "screens/Views.h"
#include "screens/WidthFrame.h"

namespace velmora {
namespace {

constexpr int nameColumnWidth = 210;

Gtk::Widget& releaseRow(const ProductApp& app) {
  auto& name = views::text(app.name, {"vm-semibold"});
  // The button does nothing yet; it is always enabled.
  auto& openRelease = *Gtk::make_managed<Gtk::Button>(_("Open Release"));
  openRelease.set_valign(Gtk::Align::CENTER);
  // Twenty buttons share one title; their product's name tells them apart. GTK 4.8 does not turn
  // the relation into a description, so the name is given as one too.
  gtk_accessible_update_relation(GTK_ACCESSIBLE(openRelease.gobj()),
                                 GTK_ACCESSIBLE_RELATION_DESCRIBED_BY, name.gobj(), nullptr, -1);
  gtk_accessible_update_property(GTK_ACCESSIBLE(openRelease.gobj()),
                                 GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, app.name.c_str(), -1);

  auto& row = views::hstack(views::defaultSpacing,
                            {
                                &WidthFrame::fixed(name, nameColumnWidth),
                                &views::text(views::versionText(app.version), {"vm-gold"}),
                                &views::spacer(),
                                &views::text(app.status, {"vm-secondary"}),
                                &openRelease,
                            });
  row.add_css_class("vm-release-row");
  return row;
}

}  // namespace

ReleasesView::ReleasesView(VelmoraStore& store)
    : store_(store), observer_(store, [this] { rebuild(); }) {
  rebuild();
}

void ReleasesView::rebuild() {
  auto& rows = views::vstack(10);
  for (const ProductApp& app : store_.apps.get()) rows.append(releaseRow(app));
  setContent(rows);
}

}  // namespace velmora
