/*
 * Trims the heap, then scales the second number in statm, a count of pages, to bytes; an
 * unreadable file gives zero.
 */
#include "tests/widget/ResidentMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace velmora::testing {

std::size_t residentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace velmora::testing
