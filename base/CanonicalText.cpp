/*
 * Compares and hashes UTF-8 texts by their NFC form, made with ICU. Equality and hashing both rest
 * on canonicalForm, so texts that compare equal feed the hasher the same bytes. ASCII texts skip
 * ICU, as NFC leaves them unchanged.
 */
#include "base/CanonicalText.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace velmora {
namespace {

const icu::Normalizer2& nfc() {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns the instance for the life of the process; it is built from data in the library.
  static const icu::Normalizer2& instance = *icu::Normalizer2::getNFCInstance(status);
  return instance;
}

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string canonicalForm(std::string_view text) {
  if (isAscii(text)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  const auto source = icu::UnicodeString::fromUTF8(text);
  if (nfc().isNormalized(source, status) && U_SUCCESS(status)) return std::string(text);
  // ICU calls do nothing when handed a failed status, so an error from the check must not reach
  // normalize.
  status = U_ZERO_ERROR;
  const icu::UnicodeString normal = nfc().normalize(source, status);
  std::string out;
  normal.toUTF8String(out);
  return out;
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
  if (a == b) return true;
  // Both must be ASCII: the Kelvin sign U+212A normalises to a plain "K".
  if (isAscii(a) && isAscii(b)) return false;
  return canonicalForm(a) == canonicalForm(b);
}

void hashCanonical(Hasher& hasher, std::string_view text) {
  hasher.combine(canonicalForm(text));
}

}  // namespace velmora
