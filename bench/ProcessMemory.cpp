/*
 * Scans the kernel's smaps_rollup for this process's Pss figure.
 */
#include "bench/ProcessMemory.h"

#include <fstream>
#include <limits>
#include <string>

namespace velmora::bench {

long proportionalSetKiB() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string field;
  long kib = 0;
  while (rollup >> field) {
    if (field == "Pss:") {
      rollup >> kib;
      return kib;
    }
    // Drops the rest of the line, so just first words are compared.
    rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

}  // namespace velmora::bench
