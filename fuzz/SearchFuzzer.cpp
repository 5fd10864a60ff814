// Feeds the text test and the Applications filter arbitrary input under many locales and aborts
// when one of their promises breaks:
//   - a text contains itself;
//   - a text contains every piece of it cut between user-perceived characters;
//   - contains() agrees with a plain scan of the folded text for any search;
//   - the filter keeps a strictly increasing run of store indices (store order, no duplicate),
//     the same one whether texts are folded per call or once in a ProductSearchIndex, and the
//     one that testing each product on its own gives.
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextSearch.h"
#include "base/Utf8Walk.h"
#include "model/ProductSearchIndex.h"
#include "support/ReferenceFilter.h"

namespace {

using velmora::FoldedNeedle;
using velmora::FoldedText;
using velmora::TextFolder;

// Languages whose case rules differ from the root's, or whose scripts fold in unusual ways, and
// a few that do not; anything past the list reads its locale name from the input.
constexpr std::array<const char*, 16> kLocales = {
    "",   "en_US", "tr_TR", "az", "de_DE", "el", "lt", "nl",
    "fr", "ja",    "ar",    "he", "hi",    "th", "ko", "root",
};

// Bytes that are not part of well-formed UTF-8 stand for characters that folding, normalising or
// character breaking treat specially, so the fuzzer reaches them without guessing their encoding.
constexpr std::array<char32_t, 32> kTricky = {
    U'I',      U'i',          U'\u0130',     U'\u0131', U'\u0307', U'\u0301', U'\u0323', U'\u00df',
    U'\u1e9e', U'\u03a3',     U'\u03c3',     U'\u03c2', U'\u0345', U'\u0390', U'\ufb01', U'\u01f0',
    U'\u00e9', U'\u212b',     U'\uac00',     U'\u1100', U'\u1161', U'\u11a8', U'\r',     U'\n',
    U'\u200d', U'\U0001F469', U'\U0001F1EC', U'\u05d0', U'\u0627', U'\u200f', U'\u0e33', U'\u0308'};

void check(bool holds, const char* promise, std::string_view text, std::string_view search) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n  text (%zu bytes): %.*s\n  search (%zu bytes): %.*s\n",
               promise, text.size(), static_cast<int>(text.size()), text.data(), search.size(),
               static_cast<int>(search.size()), search.data());
  std::abort();
}

void appendCodePoint(std::string& out, char32_t c) {
  std::array<std::uint8_t, U8_MAX_LENGTH> bytes{};
  int32_t length = 0;
  UBool error = false;
  U8_APPEND(bytes.data(), length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
  out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

// Well-formed UTF-8 from any bytes: well-formed sequences stay, every other byte becomes one of
// the tricky characters.
std::string wellFormed(std::string_view raw) {
  std::string out;
  velmora::walkUtf8(
      raw, [&](std::string_view character) { out += character; },
      [&](std::string_view illFormed) {
        for (char byte : illFormed) {
          appendCodePoint(out, kTricky[static_cast<std::uint8_t>(byte) % kTricky.size()]);
        }
      });
  return out;
}

// Where the user-perceived characters of `text` begin, and its end.
std::vector<std::size_t> characterBoundaries(std::string_view text, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(locale, status));
  icu::LocalUTextPointer source(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  check(U_SUCCESS(status), "character breaking is available", text, {});
  characters->setText(source.getAlias(), status);
  std::vector<std::size_t> boundaries;
  for (int32_t at = characters->first(); at != icu::BreakIterator::DONE; at = characters->next()) {
    boundaries.push_back(static_cast<std::size_t>(at));
  }
  return boundaries;
}

// What contains() should say, found the slow way.
bool scanContains(const FoldedText& text, const FoldedNeedle& needle) {
  const std::string& haystack = text.folded();
  const std::string& pattern = needle.folded();
  if (pattern.size() > haystack.size()) return false;
  for (std::size_t at = 0; at + pattern.size() <= haystack.size(); ++at) {
    if (text.isBoundary(at) && text.isBoundary(at + pattern.size()) &&
        haystack.compare(at, pattern.size(), pattern) == 0) {
      return true;
    }
  }
  return false;
}

void checkPieces(TextFolder& folder, const std::string& text) {
  const FoldedText folded = folder.foldText(text);
  check(contains(folded, folder.foldNeedle(text)), "a text contains itself", text, text);
  check(velmora::localizedCaseInsensitiveContains(text, text, folder.locale()),
        "a text contains itself, tested once", text, text);

  // Every piece for short texts; for long ones, pieces of up to a few characters from every
  // start, and the text less its first or its last character, so the cost stays linear.
  constexpr std::size_t kEveryPiece = 24;
  constexpr std::size_t kShortPiece = 3;
  const std::vector<std::size_t> cuts = characterBoundaries(text, folder.locale());
  for (std::size_t from = 0; from < cuts.size(); ++from) {
    for (std::size_t to = from + 1; to < cuts.size(); ++to) {
      const bool tested = cuts.size() <= kEveryPiece || to - from <= kShortPiece ||
                          (from == 0 && to + 2 == cuts.size()) ||
                          (from == 1 && to + 1 == cuts.size());
      if (!tested) continue;
      const std::string piece = text.substr(cuts[from], cuts[to] - cuts[from]);
      check(contains(folded, folder.foldNeedle(piece)),
            "a text contains each piece cut between its characters", text, piece);
    }
  }
}

// The fields of one input: a search, then texts, each ended by a zero byte.
std::vector<std::string> fields(std::string_view raw) {
  std::vector<std::string> parts;
  for (std::size_t end = raw.find('\0'); end != std::string_view::npos; end = raw.find('\0')) {
    parts.push_back(wellFormed(raw.substr(0, end)));
    raw.remove_prefix(end + 1);
  }
  parts.push_back(wellFormed(raw));
  return parts;
}

void checkFilter(const icu::Locale& locale, const std::string& search,
                 const std::vector<std::string>& texts) {
  std::vector<velmora::ProductApp> apps;
  for (std::size_t i = 0; i < texts.size(); i += 2) {
    const std::string category = i + 1 < texts.size() ? texts[i + 1] : std::string();
    apps.emplace_back(texts[i], category, "1.0", "Active", std::vector<std::string>{"Linux"}, "N/A",
                      "Local");
  }

  const std::vector<std::size_t> kept = velmora::filteredIndices(apps, search, locale);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    check(kept[i] < apps.size(), "the filter keeps products of the store", {}, search);
    check(i == 0 || kept[i - 1] < kept[i], "the filter keeps store order, once each", {}, search);
  }
  check(velmora::ProductSearchIndex(apps, locale).filter(search) == kept,
        "the search index keeps what the filter keeps", {}, search);

  std::vector<std::size_t> oneByOne;
  for (std::size_t i = 0; i < apps.size(); ++i) {
    if (search.empty() || velmora::localizedCaseInsensitiveContains(apps[i].name, search, locale) ||
        velmora::localizedCaseInsensitiveContains(apps[i].category, search, locale)) {
      oneByOne.push_back(i);
    }
  }
  check(oneByOne == kept, "the filter keeps what testing each product keeps", {}, search);
}

icu::Locale localeFor(std::uint8_t selector, std::string_view& raw) {
  if (selector < kLocales.size()) return icu::Locale(kLocales[selector]);
  // Any other selector takes a locale name of up to eight bytes from the input, ill-formed or not.
  const std::size_t length = std::min<std::size_t>(selector % 8, raw.size());
  const std::string name(raw.substr(0, length));
  raw.remove_prefix(length);
  return icu::Locale(name.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 2;
  if (size < kHeader) return 0;
  std::string_view raw(reinterpret_cast<const char*>(data), size);
  const auto selector = static_cast<std::uint8_t>(raw[0]);
  // Repeating the text reaches the long-text scan without long inputs.
  const std::size_t repeats = 1 + static_cast<std::uint8_t>(raw[1]) % 8;
  raw.remove_prefix(kHeader);
  const icu::Locale locale = localeFor(selector, raw);
  TextFolder folder(locale);

  // Ill-formed bytes go straight in too: they must read as U+FFFD, never crash.
  const FoldedText rawText = folder.foldText(raw);
  check(contains(rawText, folder.foldNeedle(raw)), "ill-formed text contains itself", raw, raw);

  std::vector<std::string> parts = fields(raw);
  const std::string search = parts.front();
  std::string text;
  for (std::size_t i = 0; i < repeats; ++i) text += parts.size() > 1 ? parts[1] : parts[0];

  checkPieces(folder, text);
  const FoldedText folded = folder.foldText(text);
  const FoldedNeedle needle = folder.foldNeedle(search);
  check(contains(folded, needle) == scanContains(folded, needle),
        "contains agrees with a plain scan", text, search);

  parts.erase(parts.begin());
  checkFilter(locale, search, parts);
  return 0;
}
