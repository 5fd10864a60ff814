/*
 * Formats an instant with an ICU formatter made on each call, giving an empty string if none can
 * be made.
 */
#include "base/TimeText.h"

#include <unicode/datefmt.h>

#include <memory>

namespace velmora {

std::string shortDateTime(std::chrono::system_clock::time_point time) {
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort));
  if (!format) return {};
  // UDate is a double counting milliseconds since 1970; finer ticks are cut off.
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  icu::UnicodeString text;
  format->format(static_cast<UDate>(milliseconds), text);
  std::string utf8;
  return text.toUTF8String(utf8);
}

}  // namespace velmora
