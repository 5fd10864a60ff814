/*
 * Passes a message to screen readers through the widget's accessible, in one of two ways chosen at
 * compile time by GTK version. Only the older way leaves something behind, the description, so
 * only there does withdraw have work to do.
 */
#include "widgets/compat/Announcer.h"

namespace velmora::compat {

#if GTK_CHECK_VERSION(4, 14, 0)

void Announcer::announce(const Glib::ustring& message) {
  gtk_accessible_announce(GTK_ACCESSIBLE(widget_.gobj()), message.c_str(),
                          GTK_ACCESSIBLE_ANNOUNCEMENT_PRIORITY_MEDIUM);
}

// An announcement is spoken once and kept nowhere.
void Announcer::withdraw() {}

#else

void Announcer::announce(const Glib::ustring& message) {
  described_ = true;
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget_.gobj()),
                                 GTK_ACCESSIBLE_PROPERTY_DESCRIPTION, message.c_str(), -1);
}

void Announcer::withdraw() {
  // Without a message set since the last withdrawal, the description is left untouched.
  if (!described_) return;
  described_ = false;
  gtk_accessible_reset_property(GTK_ACCESSIBLE(widget_.gobj()),
                                GTK_ACCESSIBLE_PROPERTY_DESCRIPTION);
}

#endif

}  // namespace velmora::compat
