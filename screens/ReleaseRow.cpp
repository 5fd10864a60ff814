#include "screens/ReleaseRow.h"

#include <glib/gi18n.h>

#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

void classInit(void* widgetClass, void*) {
  gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(widgetClass),
                                       GTK_ACCESSIBLE_ROLE_LIST_ITEM);
}

}  // namespace

ReleaseRow::ReleaseRow()
    : Glib::ObjectBase("VelmoraReleaseRow"),
      Glib::ExtraClassInit(classInit),
      Gtk::Box(Gtk::Orientation::HORIZONTAL, theme::defaultSpacing) {
  add_css_class("vm-release-row");
  name_ = &views::fittingText({}, {"vm-semibold"});
  version_ = &views::fittingText({}, {"vm-gold"});
  status_ = &views::fittingText({}, {"vm-secondary"});
  // The button does nothing yet; it is always enabled.
  openRelease_ = Gtk::make_managed<Gtk::Button>(_("Open Release"));
  // Every row's button has the same title; its product's name tells them apart. GTK 4.8 does not
  // turn the relation into a description, so show() gives the name as one too.
  gtk_accessible_update_relation(GTK_ACCESSIBLE(openRelease_->gobj()),
                                 GTK_ACCESSIBLE_RELATION_DESCRIBED_BY, name_->gobj(), nullptr, -1);

  views::fillRow(*this, {&WidthFrame::fixed(*name_, theme::releases.nameColumnWidth), version_,
                         &views::spacer(), status_, openRelease_});
}

void ReleaseRow::show(const ProductApp& app) {
  gtk_accessible_update_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 app.name.c_str(), -1);
  name_->set_text(app.name);
  version_->set_text(views::versionText(app.version));
  status_->set_text(app.status);
  gtk_accessible_update_property(GTK_ACCESSIBLE(openRelease_->gobj()),
                                 GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, app.name.c_str(), -1);
}

}  // namespace velmora
