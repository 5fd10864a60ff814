#include "screens/ReleasesView.h"

#include "screens/ReleaseRow.h"
#include "theme/Theme.h"

namespace velmora {

ReleasesView::ReleasesView(VelmoraStore& store, Gtk::Widget& title) : store_(store) {
  rows_ = &LazyList::of<ReleaseRow>(
      viewport(), {theme::releases.spacing},
      [this](ReleaseRow& row, std::size_t position) { row.show((*catalogue_)[position]); });
  setContent(*rows_);
  labelList(*rows_, title);
  reload();
}

void ReleasesView::reload() {
  catalogue_ = store_.apps.shared();
  rows_->setItems(catalogue_->size());
}

}  // namespace velmora
