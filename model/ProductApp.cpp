/*
 * Builds products and defines when two are equal and how they hash. Equality and hash cover the
 * same fields, identity included, and must change together: products that compare equal have to
 * hash alike or unordered containers lose them.
 */
#include "model/ProductApp.h"

#include <algorithm>

#include "base/CanonicalText.h"

namespace velmora {

// Each call draws a fresh identity, so two products built from the same texts are unequal, while a
// copy keeps its source's identity and equals it until a field changes.
ProductApp::ProductApp(std::string name, SharedText category, SharedText version, SharedText status,
                       SharedTextList platforms, SharedText revenueStatus,
                       SharedText securityStatus)
    : id_(Uuid::random()),
      name(std::move(name)),
      category(std::move(category)),
      version(std::move(version)),
      status(std::move(status)),
      platforms(std::move(platforms)),
      revenueStatus(std::move(revenueStatus)),
      securityStatus(std::move(securityStatus)) {}

namespace {

// Texts that share one pooled copy are equal without reading them.
bool canonicallyEqual(const SharedText& a, const SharedText& b) {
  // Qualified because the plain name, inside this namespace, finds these overloads first.
  return a == b || velmora::canonicallyEqual(a.str(), b.str());
}

// Order and length count: Linux, Windows differs from Windows, Linux.
bool canonicallyEqual(const SharedTextList& a, const SharedTextList& b) {
  return a == b || std::ranges::equal(a.get(), b.get(), [](const auto& x, const auto& y) {
           return velmora::canonicallyEqual(x, y);
         });
}

}  // namespace

// Identities are compared first, so different products are told apart without reading their texts.
bool ProductApp::operator==(const ProductApp& other) const {
  return id_ == other.id_ && velmora::canonicallyEqual(name, other.name) &&
         canonicallyEqual(category, other.category) && canonicallyEqual(version, other.version) &&
         canonicallyEqual(status, other.status) && canonicallyEqual(platforms, other.platforms) &&
         canonicallyEqual(revenueStatus, other.revenueStatus) &&
         canonicallyEqual(securityStatus, other.securityStatus);
}

}  // namespace velmora

std::size_t std::hash<velmora::ProductApp>::operator()(const velmora::ProductApp& app) const {
  velmora::Hasher hasher;
  hasher.combine(std::as_bytes(std::span(app.id().bytes())));
  velmora::hashCanonical(hasher, app.name);
  for (const velmora::SharedText* text : {&app.category, &app.version, &app.status}) {
    velmora::hashCanonical(hasher, *text);
  }
  // The count goes in before the entries, so a list and a longer one that begins with it feed the
  // hasher different values.
  hasher.combine(static_cast<std::uint64_t>(app.platforms.size()));
  for (const std::string& platform : app.platforms) velmora::hashCanonical(hasher, platform);
  velmora::hashCanonical(hasher, app.revenueStatus);
  velmora::hashCanonical(hasher, app.securityStatus);
  return hasher.finalize();
}
