/*
 * Fills a lazy list with one release row per product. Rows read the catalogue snapshot that
 * reload() takes before it sets their count.
 */
#include "screens/ReleasesView.h"

#include "screens/ReleaseRow.h"
#include "theme/Theme.h"

namespace velmora {

ReleasesView::ReleasesView(VelmoraStore& store) : store_(store) {
  rows_ = &LazyList::of<ReleaseRow>(
      *this, {theme::releases.spacing},
      [this](ReleaseRow& row, std::size_t position) { row.show((*catalogue_)[position]); });
  setContent(*rows_);
  reload();
}

void ReleasesView::reload() {
  catalogue_ = store_.apps.shared();
  rows_->setCount(catalogue_->size());
}

}  // namespace velmora
