#include "base/FoldedTextList.h"

namespace velmora {

void FoldedTextList::reserve(std::size_t texts, std::size_t bytes) {
  entries_.reserve(entries_.size() + texts);
  folded_.reserve(folded_.size() + bytes);
}

void FoldedTextList::push_back(const FoldedText& text) {
  const std::vector<bool>& flags = text.boundaries();
  if (!flags.empty() && boundaries_.empty()) {
    // The first text that needs flags: every offset before it is a boundary.
    boundaries_.assign(folded_.size() + 1, true);
  }
  entries_.back().byteSet = text.byteSet();
  if (!flags.empty()) entries_.back().start |= hasFlags;
  folded_ += text.folded();
  entries_.push_back({folded_.size(), 0});
  if (boundaries_.empty()) return;
  // The flag at this text's start is already there, as the previous text's end.
  if (flags.empty()) {
    boundaries_.resize(folded_.size() + 1, true);
  } else {
    boundaries_.insert(boundaries_.end(), flags.begin() + 1, flags.end());
  }
}

void FoldedTextList::shrinkToFit() {
  entries_.shrink_to_fit();
  folded_.shrink_to_fit();
  boundaries_.shrink_to_fit();
}

}  // namespace velmora
