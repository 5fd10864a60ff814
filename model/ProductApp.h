#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/Uuid.h"

namespace velmora {

// One product of the portfolio. A plain value: copies are independent, and the identity is made
// at construction and never assigned.
class ProductApp {
 public:
  ProductApp(std::string name, std::string category, std::string version, std::string status,
             std::vector<std::string> platforms, std::string revenueStatus,
             std::string securityStatus);

  const Uuid& id() const { return id_; }

  // All eight fields, in declaration order; texts compare by canonical equivalence.
  bool operator==(const ProductApp& other) const;

 private:
  Uuid id_;

 public:
  std::string name;
  std::string category;
  std::string version;
  std::string status;
  std::vector<std::string> platforms;
  std::string revenueStatus;
  std::string securityStatus;
};

}  // namespace velmora

template <>
struct std::hash<velmora::ProductApp> {
  std::size_t operator()(const velmora::ProductApp& app) const;
};
