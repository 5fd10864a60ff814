#include "screens/ReleasesView.h"

#include <gtkmm/noselection.h>

#include "screens/ReleaseRow.h"
#include "screens/RowFactory.h"

namespace velmora {

ReleasesView::ReleasesView(VelmoraStore& store) : store_(store), products_(ProductList::create()) {
  list_ = Gtk::make_managed<Gtk::ListView>(
      Gtk::NoSelection::create(products_),
      rowFactory<ReleaseRow, ProductItem>(
          [](ReleaseRow& row, const ProductItem& product) { row.show(product.app()); }));
  list_->add_css_class("vm-release-list");
  set_child(*list_);
  reload();
}

void ReleasesView::reload() {
  products_->setCatalogue(store_.apps.shared());
}

}  // namespace velmora
