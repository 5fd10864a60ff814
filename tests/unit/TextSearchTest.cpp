/*
 * Defines what a case-insensitive search means here: the search must equal, after folding case and
 * canonical form, a run of whole user-perceived characters of the text. Tables of cases spell out
 * the rules for plain text, accents, locales, emoji, Hangul and ill-formed bytes. Two more tests
 * cover very large inputs and the default locale. The last one compares the folded search with
 * Reference, a slow model built directly on ICU, over generated texts.
 */
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "base/TextSearch.h"
#include "support/ReferenceFilter.h"

namespace velmora {
namespace {

// One row of a table: whether search should be found in text under the rules of locale. The why
// text appears in the failure message.
struct Case {
  const char* locale;
  std::string text;
  std::string search;
  bool expected;
  const char* why;
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Many rows differ in characters that look the same when printed, so the reason and the locale
    // are part of the trace.
    SCOPED_TRACE(std::string(c.why) + " [" + c.locale + "] text \"" + c.text + "\" search \"" +
                 c.search + "\"");
    EXPECT_EQ(localizedCaseInsensitiveContains(c.text, c.search, icu::Locale(c.locale)),
              c.expected);
  }
}

TEST(TextSearch, PlainTextIgnoresCaseAndKeepsSpaces) {
  // Spaces are never trimmed from the search. The line break rows follow from whole-character
  // matching: CR LF is a single character, so neither half matches inside it, while a CR without
  // an LF stands alone.
  expectCases({
      {"en", "Velmora", "velmora", true, "whole text, other case"},
      {"en", "Velmora", "VELMORA", true, "all capitals"},
      {"en", "Velmora", "vElMoRa", true, "mixed case"},
      {"en", "Velmora", "lmo", true, "inside"},
      {"en", "Velmora", "Velmoras", false, "longer than the text"},
      {"en", "Velmora", "xyz", false, "absent"},
      {"en", "Velmora", "", true, "empty search"},
      {"en", "", "", true, "both empty"},
      {"en", "", "a", false, "empty text"},
      {"en", "Web Browser", " browser", true, "leading space present"},
      {"en", "Web Browser", "browser ", false, "trailing space absent"},
      {"en", "Web Browser", "  ", false, "two spaces where there is one"},
      {"en", "Web Browser", " ", true, "a single space"},
      {"en", "a\r\nb", "\r\n", true, "CR LF is one character"},
      {"en", "a\r\nb", "\n", false, "LF alone is half of it"},
      {"en", "a\r\nb", "a\r", false, "so is CR"},
      {"en", "a\rb", "\r", true, "a lone CR is its own character"},
  });
}

TEST(TextSearch, CanonicalEquivalenceAndDiacritics) {
  expectCases({
      {"en", "Caf\u00e9", "cafe\u0301", true, "decomposed search, precomposed text"},
      {"en", "Cafe\u0301", "caf\u00e9", true, "precomposed search, decomposed text"},
      {"en", "Cafe\u0301", "CAF\u00c9", true, "upper-case precomposed search"},
      {"en", "Caf\u00e9", "cafe", false, "a missing accent counts"},
      {"en", "Cafe\u0301", "cafe", false, "even when the text is decomposed"},
      {"en", "Cafe", "caf\u00e9", false, "an extra accent counts"},
      {"en", "r\u00e9sum\u00e9", "sum", true, "whole characters inside accented text"},
      {"en", "e\u0323\u0301", "e\u0301\u0323", true, "marks in either order"},
      {"en", "e\u0323\u0301", "\u1eb9", false, "part of a character's marks"},
      {"en", "e\u0301", "\u0301", false, "a mark alone"},
      {"en", "ae\u0301b", "e\u0301b", true, "starts on a boundary"},
      {"en", "ae\u0301b", "ae", false, "ends inside a character"},
      {"en", "e\u0301e", "E", true, "a later occurrence on boundaries"},
      {"en", "\u212b", "\u00e5", true, "angstrom sign is canonically a-ring"},
      {"en", "\u212a", "k", true, "kelvin sign is canonically K"},
  });
}

TEST(TextSearch, LocaleCaseRules) {
  expectCases({
      {"tr", "ISTANBUL", "\u0131stanbul", true, "Turkish I is dotless"},
      {"tr", "\u0130stanbul", "istanbul", true, "Turkish dotted capital is i"},
      {"tr", "istanbul", "\u0130STANBUL", true, "the other way round"},
      {"tr", "I\u0307stanbul", "istanbul", true, "and so is a capital I with a dot above"},
      {"tr", "KAVRINOS", "kavrinos", false, "Turkish I is not i"},
      {"az", "\u0131l\u0131q", "ILIQ", true, "Azeri follows the same rules"},
      {"en", "KAVRINOS", "kavrinos", true, "English I is i"},
      {"en", "\u0131l\u0131k", "ILIK", false, "English I is not dotless"},
      {"en", "\u0130zmir", "izmir", false, "English keeps the dot of a dotted capital"},
      {"en", "\u0130zmir", "i\u0307zmir", true, "which is i with a dot above"},
      {"en", "\u0130", "\u0131", false, "dotted and dotless never meet"},
      {"en", "Stra\u00dfe", "STRASSE", true, "sharp s folds to ss"},
      {"en", "Strasse", "stra\u00dfe", true, "and ss matches sharp s"},
      {"en", "\u1e9e", "ss", true, "capital sharp s too"},
      {"en", "Stra\u00dfe", "stras", false, "but half of it is inside the character"},
      {"en", "\ufb01le", "FILE", true, "the fi ligature folds to fi"},
      {"en", "\ufb01le", "f", false, "and is one character"},
      {"en", "\u03a3\u039f\u03a6\u039f\u03a3", "\u03c3\u03bf\u03c6\u03bf\u03c2", true,
       "Greek capital sigma matches final sigma"},
      {"en", "\u03c3\u03bf\u03c6\u03bf\u03c3", "\u03a3\u039f\u03a6\u039f\u03a3", true,
       "and medial sigma"},
      {"en", "\u039f\u03b4\u03cc\u03c2", "\u039f\u0394\u039f\u03a3", false,
       "Greek tonos is a diacritic"},
      {"en", "\u039f\u03b4\u03cc\u03c2", "\u039f\u0394\u038c\u03a3", true,
       "and matches when typed"},
  });
}

TEST(TextSearch, WholeUserPerceivedCharacters) {
  // Three people joined by U+200D form one character, so none of them can be found alone.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  // Two regional indicators make one flag. Side by side, two flags are four such code points that
  // pair from the start, which is why a search for the middle two fails.
  const std::string france = "\U0001F1EB\U0001F1F7";
  const std::string germany = "\U0001F1E9\U0001F1EA";
  expectCases({
      {"en", "Team " + family + " chat", family + " CHAT", true, "a whole family sequence"},
      {"en", family, "\U0001F468", false, "its first person"},
      {"en", family, "\U0001F469", false, "a person in the middle"},
      {"en", france + germany, germany, true, "the second flag"},
      {"en", france + germany, "\U0001F1F7\U0001F1E9", false, "halves of two flags"},
      {"en", france + germany, "\U0001F1EB", false, "half a flag"},
      {"en", "\U0001F44D\U0001F3FD", "\U0001F44D", false, "a sign without its skin tone"},
      {"en", "\ud55c\uad6d", "\u1112\u1161\u11ab", true, "jamo match a precomposed syllable"},
      {"en", "\u1112\u1161\u11ab\u1100\u116e\u11a8", "\ud55c\uad6d", true,
       "and the other way round"},
      {"en", "\ud55c\uad6d", "\uad6d", true, "the second syllable"},
      {"en", "\ud55c", "\ud558", false, "a syllable without its final consonant"},
      {"en", "\ud55c", "\u1112", false, "a leading consonant alone"},
  });
}

TEST(TextSearch, IllFormedBytesReadAsReplacementCharacters) {
  // Decoding replaces bad bytes with U+FFFD, which takes part in matching like any other
  // character. So \xfe and \xff match each other, and a stray byte keeps b and c from being
  // neighbours.
  expectCases({
      {"en",
       "ab\xff"
       "cd",
       "CD", true, "text after a stray byte"},
      {"en",
       "ab\xff"
       "cd",
       "bc", false, "the stray byte stands between"},
      {"en", "caf\xc3", "CAF", true, "a truncated sequence at the end"},
      {"en", "x\xfey", "\xff", true, "every stray byte reads as U+FFFD"},
      {"en", "x\xfey", "x\xef\xbf\xbdy", true, "the replacement character itself"},
      {"en", "\xed\xa0\x80", "a", false, "an encoded surrogate"},
      {"en", "abc", "\xc3", false, "an ill-formed search"},
  });
}

// No time is asserted; a search that restarts its comparison at each position would show up here
// as a test that takes far too long.
TEST(TextSearch, HugeInputsStayLinear) {
  const std::string aAcute = "a\u0301";
  std::string accents;
  for (int i = 0; i < 350'000; ++i) accents += aAcute;  // about 1 MiB
  // Against accents this matches at 250,000 positions before the boundary check: the final a
  // always lands on a letter whose accent follows. Each of those has to be rejected cheaply.
  std::string nearMiss;
  for (int i = 0; i < 100'000; ++i) nearMiss += aAcute;
  nearMiss += "a";  // every occurrence ends inside an accented character

  std::string as(1 << 20, 'a');
  // Against a text of nothing but a, a naive search would compare about half a million letters at
  // each start before failing on the b.
  const std::string halfAsThenB = std::string(1 << 19, 'a') + "b";

  expectCases({
      {"en", "Velmora", std::string(1 << 20, 'v'), false, "pasted search, short text"},
      {"en", as, as, true, "a huge text equal to the search"},
      {"en", as + "b", "A" + halfAsThenB, true, "long partial matches before the real one"},
      {"en", as, halfAsThenB, false, "long partial matches and no real one"},
      {"en", accents, nearMiss, false, "every occurrence splits a character"},
      {"en", accents + "a", nearMiss, true, "only the last occurrence ends on a boundary"},
  });
}

TEST(TextSearch, DefaultLocaleFollowsIcuWhileTheProcessIsInTheCLocale) {
  // Copied into a string because the returned pointer may be overwritten by the next setlocale
  // call.
  const std::string previous = std::setlocale(LC_CTYPE, nullptr);
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  const icu::Locale icuDefault = icu::Locale::getDefault();
  // One status serves the three setDefault calls: ICU functions do nothing once it holds an error,
  // so the single check at the end covers them.
  UErrorCode status = U_ZERO_ERROR;

  icu::Locale::setDefault(icu::Locale("tr"), status);
  const bool underTurkish = localizedCaseInsensitiveContains("\u0131l\u0131k", "ILIK");
  icu::Locale::setDefault(icu::Locale("en"), status);
  const bool underEnglish = localizedCaseInsensitiveContains("\u0131l\u0131k", "ILIK");

  // Both defaults are process-wide, so they are put back before the assertions; a failed ASSERT
  // returns at once and would leave later tests in the wrong locale.
  icu::Locale::setDefault(icuDefault, status);
  std::setlocale(LC_CTYPE, previous.c_str());
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_TRUE(underTurkish);
  EXPECT_FALSE(underEnglish);
}

// What the search means, spelt out slowly: some run of whole characters of the text, folded on
// its own as UTF-16, equals the folded search.
class Reference {
 public:
  // Turkish selects the Turkic folding; English, the other locale used with this class, takes the
  // default one.
  explicit Reference(const icu::Locale& locale)
      : turkic_(std::string(locale.getLanguage()) == "tr") {
    UErrorCode status = U_ZERO_ERROR;
    // The caller owns the iterator that ICU returns, hence the unique_ptr. The normalizers below
    // are shared instances owned by ICU and must not be deleted.
    characters_.reset(icu::BreakIterator::createCharacterInstance(locale, status));
    nfd_ = icu::Normalizer2::getNFDInstance(status);
    nfc_ = icu::Normalizer2::getNFCInstance(status);
  }

  bool contains(const std::string& text, const std::string& search) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    const icu::UnicodeString wanted = fold(icu::UnicodeString::fromUTF8(search));
    // Decided before any run is tried, because an empty text has no runs yet must still contain
    // the empty search.
    if (wanted.isEmpty()) return true;
    characters_->setText(source);
    // Holds both ends of the text as well as the places between characters, so "ab" gives 0, 1 and
    // 2. Offsets count UTF-16 units, as UnicodeString does.
    std::vector<int32_t> boundaries;
    for (int32_t at = characters_->first(); at != icu::BreakIterator::DONE;
         at = characters_->next()) {
      boundaries.push_back(at);
    }
    for (std::size_t i = 0; i < boundaries.size(); ++i) {
      // Starts at i + 1 so that each run has at least one character; "ab" gives the runs a, ab and
      // b.
      for (std::size_t j = i + 1; j < boundaries.size(); ++j) {
        const icu::UnicodeString run(source, boundaries[i], boundaries[j] - boundaries[i]);
        if (fold(run) == wanted) return true;
      }
    }
    return false;
  }

 private:
  // Normalizing first makes composed and decomposed spellings fold alike, and normalizing again is
  // needed because folding does not keep text in normal form.
  icu::UnicodeString fold(const icu::UnicodeString& text) const {
    const std::uint32_t options = turkic_ ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString folded = text;
    // Turkic folding sees the dotted capital composed, or it would part I from its dot.
    if (turkic_) folded = nfc_->normalize(folded, status).foldCase(options);
    folded = nfd_->normalize(folded, status).foldCase(options);
    return nfd_->normalize(folded, status);
  }

  bool turkic_;
  std::unique_ptr<icu::BreakIterator> characters_;
  const icu::Normalizer2* nfd_ = nullptr;
  const icu::Normalizer2* nfc_ = nullptr;
};

TEST(TextSearch, AgreesWithTheSlowReferenceOnGeneratedTexts) {
  // Chosen to interact when joined: e followed by a lone accent becomes one character, as do CR
  // with LF and two regional indicators, so boundaries often fall elsewhere than between pieces.
  const std::vector<std::string> pieces = {
      "a",          "A",          "e",          "\u00e9", "e\u0301", "\u0301",
      "\u0323",     "\u00df",     "SS",         "s",      "I",       "i",
      "\u0131",     "\u0130",     "\u03c3",     "\u03c2", "\u03a3",  " ",
      "\r",         "\n",         "\u200D",     "\ud55c", "\u1112",  "\u1161\u11ab",
      "\U0001F468", "\U0001F1EB", "\U0001F1F7", "\xff",
  };
  // A fixed start makes each run generate the same texts. The state is not reset between locales,
  // so Turkish gets other texts than English.
  std::uint32_t state = 12345;
  const auto random = [&](std::size_t bound) {
    // Unsigned arithmetic wraps modulo 2^32, which is well defined. The low bits of such a
    // generator repeat after short periods, so eight of them are shifted out before the remainder
    // is taken. The bound must not be zero.
    state = state * 1664525u + 1013904223u;
    return static_cast<std::size_t>(state >> 8) % bound;
  };
  const auto join = [](auto first, auto last) {
    std::string out;
    for (; first != last; ++first) out += *first;
    return out;
  };

  for (const char* name : {"en", "tr"}) {
    const icu::Locale locale(name);
    Reference reference(locale);
    TextFolder folder(locale);
    for (int round = 0; round < 400; ++round) {
      std::vector<std::string> text(1 + random(8));
      for (std::string& piece : text) piece = pieces[random(pieces.size())];
      // Folded once and probed six times, which also checks that searching leaves the folded text
      // usable.
      const FoldedText folded = folder.foldText(join(text.begin(), text.end()));
      for (int probe = 0; probe < 6; ++probe) {
        // Runs of the text's own pieces match often, and often split a character.
        std::string search;
        if (probe % 2 == 0) {
          const std::size_t from = random(text.size());
          // The run has at least one piece and stays inside the text: with five pieces and from =
          // 3, random(2) gives 0 or 1, so it ends at 4 or 5.
          search = join(
              text.begin() + static_cast<std::ptrdiff_t>(from),
              text.begin() + static_cast<std::ptrdiff_t>(from + 1 + random(text.size() - from)));
        } else {
          // One to three unrelated pieces, which mostly test that absent text is not found.
          for (std::size_t n = 1 + random(3); n > 0; --n) search += pieces[random(pieces.size())];
        }
        const std::string whole = join(text.begin(), text.end());
        SCOPED_TRACE(std::string("[") + name + "] text \"" + whole + "\" search \"" + search +
                     "\"");
        // The folder is reused for all texts and searches of its locale, so state left over from
        // an earlier call would show up as a disagreement.
        EXPECT_EQ(contains(folded, folder.foldNeedle(search)), reference.contains(whole, search));
      }
    }
  }
}

}  // namespace
}  // namespace velmora
