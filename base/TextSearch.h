#pragma once

#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// Containment as a person means it when typing into a search field: letter case is ignored
// under the locale's rules (full case folding, with Turkic dotted and dotless i), canonically
// equivalent texts are equal, diacritics count, and a match covers whole user-perceived
// characters of the text. Texts are UTF-8; ill-formed bytes read as U+FFFD.
//
// The work is split so that a list can be searched per keystroke: each text is folded once
// into a FoldedText, the search once into a FoldedNeedle, and `contains` is then a substring
// scan. Both halves must come from folders of the same locale.

class FoldedNeedle;

// A text folded for searching, with the offsets at which its user-perceived characters begin.
class FoldedText {
 public:
  FoldedText() = default;

  // Canonically decomposed, case-folded UTF-8.
  const std::string& folded() const { return folded_; }

  // Whether `offset` into folded() lies between two user-perceived characters of the text.
  bool isBoundary(std::size_t offset) const {
    return boundaries_.empty() ? offset <= folded_.size() : boundaries_[offset];
  }

  // One flag per offset 0...size, telling isBoundary; empty when every offset is a boundary.
  const std::vector<bool>& boundaries() const { return boundaries_; }
  // Bit b is set when some byte of folded() is b modulo 64.
  std::uint64_t byteSet() const { return bytes_; }

 private:
  friend class TextFolder;

  std::string folded_;
  // One flag per offset 0...size; left empty when every offset is a boundary.
  std::vector<bool> boundaries_;
  // Bit b is set when some byte of folded_ is b modulo 64: turns most texts away unread.
  std::uint64_t bytes_ = 0;
};

// A folded text read where it is kept, as a FoldedText or packed with others in a
// FoldedTextList: its folded bytes, its byte set, and its boundary flags as a run of someone's
// flags from `flagStart` on (none: every offset is a boundary).
class FoldedView {
 public:
  FoldedView(const FoldedText& text)
      : folded_(text.folded()),
        flags_(text.boundaries().empty() ? nullptr : &text.boundaries()),
        bytes_(text.byteSet()) {}
  FoldedView(std::string_view folded, const std::vector<bool>* flags, std::size_t flagStart,
             std::uint64_t bytes)
      : folded_(folded), flags_(flags), flagStart_(flagStart), bytes_(bytes) {}

  std::string_view folded() const { return folded_; }
  bool isBoundary(std::size_t offset) const {
    return flags_ == nullptr ? offset <= folded_.size() : (*flags_)[flagStart_ + offset];
  }
  std::uint64_t byteSet() const { return bytes_; }

 private:
  std::string_view folded_;
  const std::vector<bool>* flags_ = nullptr;
  std::size_t flagStart_ = 0;
  std::uint64_t bytes_ = 0;
};

// A search text folded once, to be tested against many FoldedTexts.
class FoldedNeedle {
 public:
  FoldedNeedle() = default;

  const std::string& folded() const { return folded_; }
  std::uint64_t byteSet() const { return bytes_; }

 private:
  friend class TextFolder;
  friend bool containsScanned(const FoldedView& text, const FoldedNeedle& needle);

  std::string folded_;
  // Longest proper border of each prefix, for a linear scan of long texts.
  std::vector<std::size_t> borders_;
  std::uint64_t bytes_ = 0;
};

// Folds texts and searches under one locale's case rules. Not shared between threads.
class TextFolder {
 public:
  explicit TextFolder(const icu::Locale& locale);

  const icu::Locale& locale() const { return locale_; }

  FoldedText foldText(std::string_view text);
  FoldedNeedle foldNeedle(std::string_view search) const;

 private:
  icu::BreakIterator* characters();
  FoldedText foldCodePoints(std::string_view text);
  const std::string& foldedCharacter(std::string_view character);

  icu::Locale locale_;
  // Turkic languages fold I to dotless ı and İ to i.
  bool turkic_ = false;
  // Made on first use: texts of plain ASCII never need it.
  std::unique_ptr<icu::BreakIterator> characters_;
  // The folded form of each code point met so far that is not plain ASCII: a catalogue repeats
  // few of them many times.
  std::unordered_map<std::string, std::string> foldedCharacters_;
};

// The scan behind contains, for a text past its quick refusals.
bool containsScanned(const FoldedView& text, const FoldedNeedle& needle);

// Whether `needle` occurs in `text`, starting and ending between user-perceived characters. An
// empty needle is in every text. The quick refusals are inline: most texts of a list searched
// per keystroke end there.
inline bool contains(const FoldedView& text, const FoldedNeedle& needle) {
  if (needle.folded().empty()) return true;
  if (needle.folded().size() > text.folded().size() || (needle.byteSet() & ~text.byteSet()) != 0) {
    return false;
  }
  return containsScanned(text, needle);
}

// The locale whose case rules apply to the user's text: the process's character-type locale once
// it has called setlocale, otherwise ICU's default, which reads the environment.
icu::Locale currentTextLocale();

}  // namespace velmora
