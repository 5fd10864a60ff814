/*
 * Draws and prints identities through libuuid.
 */
#include "base/Uuid.h"

#include <uuid/uuid.h>

namespace velmora {

Uuid Uuid::random() {
  Uuid uuid;
  uuid_generate_random(uuid.bytes_.data());
  return uuid;
}

std::string Uuid::text() const {
  // Thirty-six characters and the terminating null.
  char out[37];
  uuid_unparse_lower(bytes_.data(), out);
  return out;
}

}  // namespace velmora
