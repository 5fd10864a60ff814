#include "widgets/compat/TiedTexts.h"

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

namespace {

void tieTexts(GtkWidget* widget, GtkWidget* owner) {
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child;
       child = gtk_widget_get_next_sibling(child)) {
    // Named by its owner, which GTK then tells readers it names.
    if (GTK_IS_LABEL(child)) {
      gtk_accessible_update_relation(GTK_ACCESSIBLE(child), GTK_ACCESSIBLE_RELATION_LABELLED_BY,
                                     owner, nullptr, -1);
    }
    tieTexts(child, owner);
  }
}

}  // namespace

void tieTextsTo(GtkWidget* owner) {
  tieTexts(owner, owner);
}

#else

void tieTextsTo(GtkWidget* /*owner*/) {}

#endif

}  // namespace velmora::compat
