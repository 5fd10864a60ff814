/*
 * Appends by building and pooling a new list, hashes lists for the pool's lookup, and prints them.
 */
#include "base/SharedTextList.h"

#include <ostream>

#include "base/Hasher.h"

namespace velmora {

void SharedTextList::push_back(std::string text) {
  // Other holders may share the pooled list, so a copy grows instead.
  std::vector<std::string> longer = get();
  longer.push_back(std::move(text));
  *this = SharedTextList(std::move(longer));
}

std::size_t SharedTextList::Hash::operator()(const std::vector<std::string>& texts) const {
  Hasher hasher;
  hasher.combine(static_cast<std::uint64_t>(texts.size()));
  for (const std::string& text : texts) {
    // Lengths keep {"ab", "c"} and {"a", "bc"} from feeding the same sequence.
    hasher.combine(static_cast<std::uint64_t>(text.size()));
    hasher.combine(std::string_view(text));
  }
  return hasher.finalize();
}

std::ostream& operator<<(std::ostream& out, const SharedTextList& texts) {
  out << '{';
  // Empty until one text is written, so no comma leads.
  const char* separator = "";
  for (const std::string& text : texts) {
    out << separator << '"' << text << '"';
    separator = ", ";
  }
  return out << '}';
}

}  // namespace velmora
