#include "widgets/compat/ItemPlace.h"

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 18, 0)

void placeItem(Gtk::Widget& item, std::size_t position, std::size_t count) {
  // GTK counts the place from 1, as ARIA does.
  gtk_accessible_update_relation(GTK_ACCESSIBLE(item.gobj()), GTK_ACCESSIBLE_RELATION_POS_IN_SET,
                                 static_cast<int>(position + 1), GTK_ACCESSIBLE_RELATION_SET_SIZE,
                                 static_cast<int>(count), -1);
}

#else

void placeItem(Gtk::Widget& /*item*/, std::size_t /*position*/, std::size_t /*count*/) {}

#endif

}  // namespace velmora::compat
