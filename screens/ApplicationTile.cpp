/*
 * Builds a tile's labels once, empty, and writes a product's texts into them on each show, so one
 * tile can serve one product after another without new widgets. The constructor and the two row
 * builders set every label pointer, which show then uses unchecked.
 */
#include "screens/ApplicationTile.h"

#include "base/FirstCharacter.h"
#include "screens/ProductTexts.h"
#include "theme/Theme.h"
#include "widgets/Views.h"
#include "widgets/WidthFrame.h"

namespace velmora {
namespace {

constexpr const char* platformSeparator = "  \u2022  ";

// The separator goes in front of a platform once the line has text, so macOS and iOS give "macOS
// •  iOS" and an empty list gives an empty line.
Glib::ustring joined(const std::vector<std::string>& platforms) {
  Glib::ustring line;
  for (const std::string& platform : platforms) {
    if (!line.empty()) line += platformSeparator;
    line += platform;
  }
  return line;
}

}  // namespace

// Glib::ObjectBase is a virtual base, so this class initialises it itself; the name gives the tile
// its own GType.
ApplicationTile::ApplicationTile()
    : Glib::ObjectBase("VelmoraApplicationTile"),
      ItemBox(Role::gridCell, Gtk::Orientation::VERTICAL, theme::grid.tileSpacing) {
  add_css_class("vm-tile");
  platforms_ = &views::fittingText({}, {"vm-caption", "vm-secondary"});
  append(headRow());
  append(detailRow());
  append(*platforms_);
}

Gtk::Widget& ApplicationTile::headRow() {
  initial_ = &views::line({}, {"vm-badge", "vm-title2", "vm-bold", "vm-gold"});
  initial_->set_xalign(0.5f);
  // Without this the badge would stretch to the height of the name and category beside it.
  initial_->set_valign(Gtk::Align::CENTER);
  name_ = &views::fittingText({}, {"vm-headline"});
  category_ = &views::fittingText({}, {"vm-caption", "vm-secondary"});
  status_ = &views::line({}, {"vm-caption", "vm-bold"});
  auto& nameAndCategory = views::vstack(theme::defaultSpacing, {name_, category_});
  return views::hstack(theme::defaultSpacing, {initial_, &WidthFrame::natural(nameAndCategory),
                                               &views::spacer(), status_});
}

Gtk::Widget& ApplicationTile::detailRow() {
  version_ = &views::line({}, {"vm-caption"});
  revenueStatus_ = &views::line({}, {"vm-caption"});
  securityStatus_ = &views::line({}, {"vm-caption"});
  return views::hstack(theme::defaultSpacing, {version_, &views::spacer(), revenueStatus_,
                                               &views::spacer(), securityStatus_});
}

void ApplicationTile::show(const ProductApp& app) {
  // Set on every show, or a reused tile would still be announced as its previous product. The -1
  // ends the property list.
  gtk_accessible_update_property(GTK_ACCESSIBLE(gobj()), GTK_ACCESSIBLE_PROPERTY_LABEL,
                                 app.name.c_str(), -1);
  initial_->set_text(firstCharacter(app.name));
  name_->set_text(app.name);
  category_->set_text(app.category);
  status_->set_text(app.status);
  views::setStatusStyle(*status_, app.status);
  version_->set_text(views::versionText(app.version));
  revenueStatus_->set_text(app.revenueStatus);
  securityStatus_->set_text(app.securityStatus);
  platforms_->set_text(joined(app.platforms));
}

}  // namespace velmora
