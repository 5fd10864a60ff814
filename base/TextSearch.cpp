#include "base/TextSearch.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/Utf8Walk.h"

namespace velmora {
namespace {

// U+FFFD in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A plain find loop costs up to text size times search size; past these sizes only a linear scan
// keeps a pasted text against a long one from taking minutes.
constexpr std::size_t kDirectScanText = 1024;
constexpr std::size_t kDirectScanSearch = 16;

const icu::Normalizer2& nfd() {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns the instance for the life of the process; it is built from data in the library.
  static const icu::Normalizer2& instance = *icu::Normalizer2::getNFDInstance(status);
  return instance;
}

const icu::Normalizer2& nfc() {
  UErrorCode status = U_ZERO_ERROR;
  static const icu::Normalizer2& instance = *icu::Normalizer2::getNFCInstance(status);
  return instance;
}

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiFold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Turkic rules send ASCII 'I' to the two-byte 'ı', so such text cannot fold byte by byte.
bool foldsAsAscii(std::string_view text, bool turkic) {
  return isAscii(text) && !(turkic && text.find('I') != std::string_view::npos);
}

std::string asciiFolded(std::string_view text) {
  std::string out(text.size(), '\0');
  std::transform(text.begin(), text.end(), out.begin(), asciiFold);
  return out;
}

std::uint64_t byteSet(std::string_view text) {
  std::uint64_t set = 0;
  for (char c : text) set |= std::uint64_t{1} << (static_cast<unsigned char>(c) % 64);
  return set;
}

icu::StringPiece piece(std::string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

// The text with each ill-formed sequence replaced by U+FFFD, as ICU's converters do. ICU counts
// in 32 bits, so anything past 2 GiB is dropped.
std::string_view wellFormed(std::string_view text, std::string& storage) {
  text = text.substr(0, static_cast<std::size_t>(std::numeric_limits<int32_t>::max()));
  bool illFormed = false;
  const auto skipWellFormed = [](std::string_view) {};
  walkUtf8(text, skipWellFormed, [&](std::string_view) { illFormed = true; });
  if (!illFormed) return text;
  storage.clear();
  storage.reserve(text.size());
  walkUtf8(
      text, [&](std::string_view character) { storage += character; },
      [&](std::string_view) { storage += kReplacement; });
  return storage;
}

void normalizeInto(std::string& out, const icu::Normalizer2& form, std::string_view text,
                   UErrorCode& status) {
  icu::StringByteSink<std::string> sink(&out);
  form.normalizeUTF8(0, piece(text), sink, nullptr, status);
}

void foldInto(std::string& out, std::uint32_t options, std::string_view text, UErrorCode& status) {
  icu::StringByteSink<std::string> sink(&out);
  icu::CaseMap::utf8Fold(options, piece(text), sink, nullptr, status);
}

// Reused between the characters of one text, so folding does not allocate per character.
struct Scratch {
  std::string one;
  std::string two;
};

// Appends the canonical caseless form NFD(fold(NFD(text))), under Turkic rules of a text folded
// once before: canonically equivalent texts that differ in case come out byte-equal.
void appendFolded(std::string& out, std::string_view text, bool turkic, Scratch& scratch) {
  const std::uint32_t options = turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
  UErrorCode status = U_ZERO_ERROR;
  std::string_view source = text;
  if (turkic) {
    // The dotted capital must reach Turkic folding composed: decomposed, its I would fold to the
    // dotless i and keep the dot.
    scratch.one.clear();
    normalizeInto(scratch.one, nfc(), source, status);
    scratch.two.clear();
    foldInto(scratch.two, options, scratch.one, status);
    source = scratch.two;
  }
  scratch.one.clear();
  normalizeInto(scratch.one, nfd(), source, status);
  scratch.two.clear();
  foldInto(scratch.two, options, scratch.one, status);
  const std::size_t before = out.size();
  normalizeInto(out, nfd(), scratch.two, status);
  // Well-formed input fails only when memory runs out; the text as written is the best guess.
  if (U_FAILURE(status)) {
    out.resize(before);
    out.append(text);
  }
}

// A single code point that neither decomposes, nor reorders with its neighbours, nor changes
// when folded: most letters of most scripts once they are lower case.
bool foldsToItself(std::string_view character) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(character.data());
  const auto length = static_cast<int32_t>(character.size());
  int32_t at = 0;
  UChar32 c;
  U8_NEXT(bytes, at, length, c);
  return at == length && c >= 0 && nfd().isInert(c) &&
         !u_hasBinaryProperty(c, UCHAR_CHANGES_WHEN_CASEFOLDED);
}

bool isOneCodePoint(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t at = 0;
  UChar32 c;
  U8_NEXT(bytes, at, length, c);
  return at == length && c >= 0;
}

// Whether no two code points of the text join into one user-perceived character: each is a
// letter, digit, symbol or control of its own kind (grapheme cluster class Other, Control, CR or
// LF), and no CR is followed by LF. Only combining marks, joiners, Hangul jamo, regional
// indicators and the like join their neighbours.
bool codePointsAreCharacters(std::string_view text) {
  if (text.find("\r\n") != std::string_view::npos) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t at = 0;
  while (at < length) {
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    if (c < 0x80) continue;
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
      case U_GCB_OTHER:
      case U_GCB_CONTROL:
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

TextFolder::TextFolder(const icu::Locale& locale)
    : locale_(locale),
      turkic_(std::strcmp(locale.getLanguage(), "tr") == 0 ||
              std::strcmp(locale.getLanguage(), "az") == 0) {}

icu::BreakIterator* TextFolder::characters() {
  if (!characters_) {
    UErrorCode status = U_ZERO_ERROR;
    characters_.reset(icu::BreakIterator::createCharacterInstance(locale_, status));
    if (U_FAILURE(status)) characters_.reset();
  }
  return characters_.get();
}

FoldedText TextFolder::foldText(std::string_view text) {
  std::string storage;
  text = wellFormed(text, storage);
  FoldedText result;
  // In ASCII every byte is a character of its own, but for CR LF.
  if (foldsAsAscii(text, turkic_) && text.find("\r\n") == std::string_view::npos) {
    result.folded_ = asciiFolded(text);
    result.bytes_ = byteSet(result.folded_);
    return result;
  }

  if (codePointsAreCharacters(text)) return foldCodePoints(text);

  UErrorCode status = U_ZERO_ERROR;
  icu::LocalUTextPointer source(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  icu::BreakIterator* iterator = characters();
  if (iterator != nullptr) iterator->setText(source.getAlias(), status);
  Scratch scratch;
  if (iterator == nullptr || U_FAILURE(status)) {
    // Without character data the best left is to match anywhere.
    appendFolded(result.folded_, text, turkic_, scratch);
    result.bytes_ = byteSet(result.folded_);
    return result;
  }

  // Each character folds on its own: neither folding nor canonical reordering reaches across a
  // character boundary, so the result equals folding the text whole, and every boundary is known.
  std::string& folded = result.folded_;
  std::vector<bool>& boundaries = result.boundaries_;
  folded.reserve(text.size());
  boundaries.reserve(text.size() + 1);
  boundaries.push_back(true);
  int32_t start = iterator->first();
  for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
       start = end, end = iterator->next()) {
    const std::string_view character =
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    if (character.size() == 1 && foldsAsAscii(character, turkic_)) {
      folded += asciiFold(character[0]);
    } else if (foldsToItself(character)) {
      folded += character;
    } else {
      appendFolded(folded, character, turkic_, scratch);
    }
    boundaries.resize(folded.size(), false);
    boundaries.push_back(true);
  }
  result.bytes_ = byteSet(folded);
  return result;
}

const std::string& TextFolder::foldedCharacter(std::string_view character) {
  const auto [entry, added] = foldedCharacters_.try_emplace(std::string(character));
  if (added) {
    if (foldsToItself(character)) {
      entry->second = character;
    } else {
      Scratch scratch;
      appendFolded(entry->second, character, turkic_, scratch);
    }
  }
  return entry->second;
}

FoldedText TextFolder::foldCodePoints(std::string_view text) {
  // The same result as folding character by character, without a break iterator: here every code
  // point is a character.
  FoldedText result;
  std::string& folded = result.folded_;
  std::vector<bool>& boundaries = result.boundaries_;
  folded.reserve(text.size());
  boundaries.reserve(text.size() + 1);
  boundaries.push_back(true);
  // While each character folds to one code point, every code point boundary is a character
  // boundary and the flags can go: a UTF-8 search can only match at code point boundaries.
  bool oneCodePointEach = true;
  // The text is well-formed: a sequence of one byte is ASCII.
  const auto fold = [&](std::string_view piece) {
    if (piece.size() == 1 && !(turkic_ && piece[0] == 'I')) {
      folded += asciiFold(piece[0]);
    } else {
      const std::string& character = foldedCharacter(piece);
      oneCodePointEach = oneCodePointEach && isOneCodePoint(character);
      folded += character;
    }
    boundaries.resize(folded.size(), false);
    boundaries.push_back(true);
  };
  walkUtf8(text, fold, fold);
  if (oneCodePointEach) boundaries.clear();
  result.bytes_ = byteSet(folded);
  return result;
}

FoldedNeedle TextFolder::foldNeedle(std::string_view search) const {
  std::string storage;
  search = wellFormed(search, storage);
  FoldedNeedle needle;
  if (foldsAsAscii(search, turkic_)) {
    needle.folded_ = asciiFolded(search);
  } else {
    Scratch scratch;
    appendFolded(needle.folded_, search, turkic_, scratch);
  }

  const std::string& pattern = needle.folded_;
  needle.bytes_ = byteSet(pattern);
  needle.borders_.assign(pattern.size(), 0);
  std::size_t border = 0;
  for (std::size_t i = 1; i < pattern.size(); ++i) {
    while (border > 0 && pattern[i] != pattern[border]) border = needle.borders_[border - 1];
    if (pattern[i] == pattern[border]) ++border;
    needle.borders_[i] = border;
  }
  return needle;
}

bool containsScanned(const FoldedView& text, const FoldedNeedle& needle) {
  const std::string_view haystack = text.folded();
  const std::string_view pattern = needle.folded();
  // The first occurrence may start or end inside a character; a later one may not.
  const auto onBoundaries = [&](std::size_t at) {
    return text.isBoundary(at) && text.isBoundary(at + pattern.size());
  };

  if (haystack.size() <= kDirectScanText || pattern.size() <= kDirectScanSearch) {
    for (std::size_t at = haystack.find(pattern); at != std::string_view::npos;
         at = haystack.find(pattern, at + 1)) {
      if (onBoundaries(at)) return true;
    }
    return false;
  }

  // Knuth-Morris-Pratt: linear in the text however many near misses it holds.
  std::size_t matched = 0;
  for (std::size_t i = 0; i < haystack.size(); ++i) {
    while (matched > 0 && haystack[i] != pattern[matched]) matched = needle.borders_[matched - 1];
    if (haystack[i] == pattern[matched]) ++matched;
    if (matched == pattern.size()) {
      if (onBoundaries(i + 1 - matched)) return true;
      matched = needle.borders_[matched - 1];
    }
  }
  return false;
}

icu::Locale currentTextLocale() {
  // Case rules are a matter of character type, so LC_CTYPE decides; ICU's own default follows
  // the messages locale instead.
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  const bool unset = name == nullptr || std::strcmp(name, "C") == 0 ||
                     std::strncmp(name, "C.", 2) == 0 || std::strcmp(name, "POSIX") == 0;
  return unset ? icu::Locale::getDefault() : icu::Locale::createCanonical(name);
}

}  // namespace velmora
