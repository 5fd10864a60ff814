#include "model/ProductApp.h"

#include <algorithm>

#include "base/CanonicalText.h"

namespace velmora {

ProductApp::ProductApp(std::string name, std::string category, std::string version,
                       std::string status, std::vector<std::string> platforms,
                       std::string revenueStatus, std::string securityStatus)
    : id_(Uuid::random()),
      name(std::move(name)),
      category(std::move(category)),
      version(std::move(version)),
      status(std::move(status)),
      platforms(std::move(platforms)),
      revenueStatus(std::move(revenueStatus)),
      securityStatus(std::move(securityStatus)) {}

bool ProductApp::operator==(const ProductApp& other) const {
  return id_ == other.id_ && canonicallyEqual(name, other.name) &&
         canonicallyEqual(category, other.category) && canonicallyEqual(version, other.version) &&
         canonicallyEqual(status, other.status) &&
         std::ranges::equal(platforms, other.platforms, canonicallyEqual) &&
         canonicallyEqual(revenueStatus, other.revenueStatus) &&
         canonicallyEqual(securityStatus, other.securityStatus);
}

}  // namespace velmora

std::size_t std::hash<velmora::ProductApp>::operator()(const velmora::ProductApp& app) const {
  velmora::Hasher hasher;
  hasher.combine(std::as_bytes(std::span(app.id().bytes())));
  for (const std::string* text : {&app.name, &app.category, &app.version, &app.status}) {
    velmora::hashCanonical(hasher, *text);
  }
  hasher.combine(static_cast<std::uint64_t>(app.platforms.size()));
  for (const std::string& platform : app.platforms) velmora::hashCanonical(hasher, platform);
  velmora::hashCanonical(hasher, app.revenueStatus);
  velmora::hashCanonical(hasher, app.securityStatus);
  return hasher.finalize();
}
