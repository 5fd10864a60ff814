#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

// Feeds values in order into one hash, seeded once per process, so hash values differ between
// runs and are never worth storing.
class Hasher {
 public:
  Hasher();

  void combine(std::span<const std::byte> bytes);
  void combine(std::string_view text);
  void combine(std::uint64_t value);

  std::size_t finalize() const;

 private:
  std::uint64_t state_;
};

}  // namespace velmora
