#pragma once

#include <unicode/utf8.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace velmora {

// Reads `text` as UTF-8 from its start, handing `character` each well-formed sequence and
// `illFormed` each ill-formed one, as ICU's converters cut them (one byte, or a truncated
// sequence's lead and trail bytes), both as pieces of `text`. ICU counts in 32 bits, so anything
// past 2 GiB is left unread.
template <class Character, class IllFormed>
void walkUtf8(std::string_view text, Character&& character, IllFormed&& illFormed) {
  text = text.substr(0, static_cast<std::size_t>(std::numeric_limits<int32_t>::max()));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t at = 0;
  while (at < length) {
    const int32_t start = at;
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    const std::string_view piece =
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start));
    if (c < 0) {
      illFormed(piece);
    } else {
      character(piece);
    }
  }
}

}  // namespace velmora
