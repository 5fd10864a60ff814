#pragma once

#include <string>
#include <string_view>

namespace velmora {

// What a one-line field keeps of a UTF-8 text put into it. A run of line breaks and tabs between
// two pieces of text becomes one space, so words pasted from several lines or table cells stay
// apart; at either end of the text such a run is dropped, as is every other control character
// and any ill-formed byte. The field could not show any of them, yet a search would look for
// them. Other characters, spaces included, are kept as they are.
std::string oneLine(std::string_view text);

}  // namespace velmora
