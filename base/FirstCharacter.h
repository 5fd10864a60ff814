#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The first user-perceived character of a UTF-8 text (a letter with its accents, a whole emoji
// sequence), as stored; empty for an empty text.
std::string firstCharacter(std::string_view text);

}  // namespace velmora
