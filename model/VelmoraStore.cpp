#include "model/VelmoraStore.h"

namespace velmora {

VelmoraStore::VelmoraStore()
    : apps(objectWillChange, seedCatalogue()),
      securityEvents(objectWillChange, seedSecurityEvents(SecurityEvent::Time::clock::now())) {
  // The index holds the old products; the views that still show them hold it themselves.
  apps.publisher().connect([this](const std::vector<ProductApp>&) { appsIndex_.reset(); });
}

std::shared_ptr<ProductSearchIndex> VelmoraStore::appsIndex() {
  if (!appsIndex_) appsIndex_ = std::make_shared<ProductSearchIndex>(apps.shared());
  return appsIndex_;
}

}  // namespace velmora
