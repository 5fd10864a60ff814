#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/VelmoraStore.h"

namespace velmora::testing {

// Random input for a long session, all drawn from one seeded generator so a seed replays it.
class SessionInput {
 public:
  explicit SessionInput(std::uint64_t seed) : random_(seed) {}

  // A number in [0, bound).
  std::size_t below(std::size_t bound);
  bool chance(int perMille);

  // Printable ASCII, as a keyboard types it.
  std::string ascii(std::size_t length);
  // Emoji, combining marks, right-to-left text and control characters among ASCII, as pasted.
  std::string tricky(std::size_t pieces);
  // Tricky text of at least `bytes` bytes.
  std::string sized(std::size_t bytes);

  std::vector<ProductApp> apps(std::size_t count);
  std::vector<SecurityEvent> events(std::size_t count);

 private:
  std::mt19937_64 random_;
};

}  // namespace velmora::testing
