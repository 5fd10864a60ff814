#include "screens/SecurityView.h"

#include <gtkmm/noselection.h>

#include "screens/RowFactory.h"
#include "screens/SecurityLineRow.h"

namespace velmora {

SecurityView::SecurityView(VelmoraStore& store)
    : store_(store), lines_(SecurityFeedList::create()) {
  list_ = Gtk::make_managed<Gtk::ListView>(
      Gtk::NoSelection::create(lines_),
      rowFactory<SecurityLineRow, SecurityLine>(
          [](SecurityLineRow& row, const SecurityLine& line) { row.show(line); }));
  list_->add_css_class("vm-security-list");
  set_child(*list_);
  reload();
}

void SecurityView::reload() {
  lines_->setFeed(store_.securityEvents.shared());
}

}  // namespace velmora
