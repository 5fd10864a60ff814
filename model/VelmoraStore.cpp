/*
 * Fills the store with seed data, dating its event at construction.
 */
#include "model/VelmoraStore.h"

namespace velmora {

VelmoraStore::VelmoraStore()
    : apps(objectWillChange, seedCatalogue()),
      securityEvents(objectWillChange, seedSecurityEvents(SecurityEvent::Time::clock::now())) {}

}  // namespace velmora
