#include "base/OneLineText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace velmora {
namespace {

// Characters that end a line or jump to the next column: between words they mean a space.
bool separatesWords(UChar32 c) {
  switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:    // next line
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string oneLine(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  bool spaceDue = false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    if (c < 0) continue;
    if (separatesWords(c)) {
      spaceDue = !kept.empty();
      continue;
    }
    if (u_charType(c) == U_CONTROL_CHAR) continue;
    if (spaceDue) kept += ' ';
    spaceDue = false;
    kept.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
  }
  return kept;
}

}  // namespace velmora
