#include "base/Hasher.h"

#include <sys/random.h>

namespace velmora {
namespace {

std::uint64_t mix(std::uint64_t x) {
  // splitmix64's finaliser: every input bit reaches every output bit.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

std::uint64_t processSeed() {
  static const std::uint64_t seed = [] {
    std::uint64_t value = 0;
    while (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value)) {
    }
    return value;
  }();
  return seed;
}

}  // namespace

Hasher::Hasher() : state_(processSeed()) {}

void Hasher::combine(std::span<const std::byte> bytes) {
  // FNV-1a over the bytes, then the length, so "ab"+"c" and "a"+"bc" differ.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::byte b : bytes) {
    h = (h ^ static_cast<std::uint8_t>(b)) * 0x100000001b3ULL;
  }
  combine(h);
  combine(static_cast<std::uint64_t>(bytes.size()));
}

void Hasher::combine(std::string_view text) {
  combine(std::as_bytes(std::span(text)));
}

void Hasher::combine(std::uint64_t value) {
  state_ = mix(state_ ^ mix(value));
}

std::size_t Hasher::finalize() const {
  return static_cast<std::size_t>(mix(state_));
}

}  // namespace velmora
