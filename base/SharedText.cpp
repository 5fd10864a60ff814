/*
 * Streams a shared text as its plain string, adding no quotes.
 */
#include "base/SharedText.h"

#include <ostream>

namespace velmora {

std::ostream& operator<<(std::ostream& out, const SharedText& text) {
  return out << text.str();
}

}  // namespace velmora
