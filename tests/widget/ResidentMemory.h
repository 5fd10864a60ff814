#pragma once

#include <cstddef>

namespace velmora::testing {

// Resident memory of this process, once freed memory has gone back to the system.
std::size_t residentBytes();

}  // namespace velmora::testing
