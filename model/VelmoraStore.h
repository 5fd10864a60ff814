#pragma once

#include <sigc++/sigc++.h>

#include <memory>
#include <vector>

#include "base/Published.h"
#include "model/ProductApp.h"
#include "model/SecurityEvent.h"

namespace velmora {

// The one source of data for every screen, seeded from the built-in catalogue. It announces each
// coming change of `apps` or `securityEvents` on `objectWillChange`, before the value is stored.
class VelmoraStore {
 public:
  VelmoraStore();

  VelmoraStore(const VelmoraStore&) = delete;
  VelmoraStore& operator=(const VelmoraStore&) = delete;

  // Declared first: the published fields below hold a reference to it.
  sigc::signal<void()> objectWillChange;

  Published<std::vector<ProductApp>> apps;
  Published<std::vector<SecurityEvent>> securityEvents;
};

// The built-in catalogue and feed, each call with fresh identities.
std::vector<ProductApp> seedCatalogue();
std::vector<SecurityEvent> seedSecurityEvents(SecurityEvent::Time now);

}  // namespace velmora
