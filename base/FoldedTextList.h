#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/TextSearch.h"

namespace velmora {

// Many folded texts packed one after another in a single buffer, for a list searched per
// keystroke: a text costs its folded bytes and one small entry, where a FoldedText of its own
// costs a string, a flag vector and their allocations.
class FoldedTextList {
 public:
  // Room for `texts` more texts of `bytes` folded bytes in all.
  void reserve(std::size_t texts, std::size_t bytes);
  void push_back(const FoldedText& text);
  // Gives back the room reserved and not used.
  void shrinkToFit();

  std::size_t size() const { return entries_.size() - 1; }
  // Inline, and unchecked: the index is searched once per text per keystroke.
  FoldedView operator[](std::size_t index) const {
    const Entry& entry = entries_[index];
    const std::size_t start = entry.start & ~hasFlags;
    const std::size_t end = entries_[index + 1].start & ~hasFlags;
    // A text whose every offset is a boundary is read without the flags, as a FoldedText is.
    return FoldedView(std::string_view(folded_.data() + start, end - start),
                      (entry.start & hasFlags) != 0 ? &boundaries_ : nullptr, start, entry.byteSet);
  }

 private:
  // Set in an entry's start when its text has boundary flags of its own.
  static constexpr std::size_t hasFlags = std::size_t{1}
                                          << (std::numeric_limits<std::size_t>::digits - 1);

  struct Entry {
    std::size_t start;
    std::uint64_t byteSet;
  };

  // One a text and one past the last, where the last text ends.
  std::vector<Entry> entries_ = {Entry{0, 0}};
  // Every text's folded bytes in order: a text ends where the next one starts.
  std::string folded_;
  // One flag per offset into folded_ and one past its end, true between two user-perceived
  // characters. Texts start and end between characters, so each text's flags 0...size lie at
  // its start. Empty while every offset is a boundary, as in any list of plain ASCII.
  std::vector<bool> boundaries_;
};

}  // namespace velmora
