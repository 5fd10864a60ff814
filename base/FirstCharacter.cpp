/*
 * Cuts a text after its first grapheme cluster. Plain ASCII starts are answered from two bytes at
 * most; the rest go to ICU's character iterator.
 */
#include "base/FirstCharacter.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace velmora {

std::string firstCharacter(std::string_view text) {
  if (text.empty()) return {};
  // An ASCII letter followed by ASCII is a whole character on its own.
  const auto first = static_cast<unsigned char>(text[0]);
  // The second byte matters because "e" and a combining acute form one character of three bytes. A
  // carriage return goes to ICU since CR LF is one character too.
  if (first < 0x80 && first != '\r' &&
      (text.size() == 1 || static_cast<unsigned char>(text[1]) < 0x80)) {
    return std::string(text.substr(0, 1));
  }
  UErrorCode status = U_ZERO_ERROR;
  UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) {
    utext_close(utext);
    return std::string(text.substr(0, 1));
  }
  characters->setText(utext, status);
  // Offsets in a UTF-8 UText count bytes, so this one cuts `text` directly.
  const int32_t end = characters->following(0);
  utext_close(utext);
  return std::string(text.substr(0, end == icu::BreakIterator::DONE ? text.size() : end));
}

}  // namespace velmora
