#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/SharedText.h"
#include "base/SharedTextList.h"
#include "base/Uuid.h"

namespace velmora {

// One product of the portfolio. A plain value: copies are independent, and the identity is made
// at construction and never assigned. The texts that products repeat are shared between them,
// so a large catalogue holds each distinct category, version, status and platform list once.
class ProductApp {
 public:
  ProductApp(std::string name, SharedText category, SharedText version, SharedText status,
             SharedTextList platforms, SharedText revenueStatus, SharedText securityStatus);

  const Uuid& id() const { return id_; }

  // All eight fields, in declaration order; texts compare by canonical equivalence.
  bool operator==(const ProductApp& other) const;

 private:
  Uuid id_;

 public:
  std::string name;
  SharedText category;
  SharedText version;
  SharedText status;
  SharedTextList platforms;
  SharedText revenueStatus;
  SharedText securityStatus;
};

}  // namespace velmora

template <>
struct std::hash<velmora::ProductApp> {
  std::size_t operator()(const velmora::ProductApp& app) const;
};
