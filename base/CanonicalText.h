#pragma once

#include <string>
#include <string_view>

#include "base/Hasher.h"

namespace velmora {

// Text equality as users mean it: canonically equivalent UTF-8 texts (a precomposed "é" and
// "e" followed by a combining acute) are equal. Byte-equal texts are equal without any work.
bool canonicallyEqual(std::string_view a, std::string_view b);

// The NFC form of a UTF-8 text; the text itself when it is already in that form.
std::string canonicalForm(std::string_view text);

// Feeds a text so that canonically equal texts hash alike.
void hashCanonical(Hasher& hasher, std::string_view text);

}  // namespace velmora
