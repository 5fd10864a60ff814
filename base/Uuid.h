#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace velmora {

// A random (version 4) identity, as a plain 16-byte value.
class Uuid {
 public:
  // A fresh identity from the operating system's random source.
  static Uuid random();

  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
  int version() const { return bytes_[6] >> 4; }
  // The canonical lower-case 8-4-4-4-12 form.
  std::string text() const;

  auto operator<=>(const Uuid&) const = default;

 private:
  Uuid() = default;
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace velmora
