#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/Interned.h"

namespace velmora {

// A list of texts that many records repeat (the platforms a product ships on), held once for the
// process like SharedText. Reads as a std::vector of texts; changing it makes a new shared list.
class SharedTextList {
 public:
  SharedTextList() noexcept = default;
  SharedTextList(std::vector<std::string> texts) : texts_(std::move(texts)) {}
  SharedTextList(std::initializer_list<std::string> texts)
      : SharedTextList(std::vector<std::string>(texts)) {}

  const std::vector<std::string>& get() const { return texts_.get(); }
  operator const std::vector<std::string>&() const { return get(); }

  std::vector<std::string>::const_iterator begin() const { return get().begin(); }
  std::vector<std::string>::const_iterator end() const { return get().end(); }
  std::size_t size() const { return get().size(); }
  bool empty() const { return get().empty(); }
  const std::string& operator[](std::size_t index) const { return get()[index]; }

  // Holds the list with `text` added at its end.
  void push_back(std::string text);

  friend bool operator==(const SharedTextList& a, const SharedTextList& b) {
    return a.texts_.sharesWith(b.texts_) || a.get() == b.get();
  }
  friend bool operator==(const SharedTextList& a, const std::vector<std::string>& b) {
    return a.get() == b;
  }

 private:
  struct Hash {
    std::size_t operator()(const std::vector<std::string>& texts) const;
  };

  Interned<std::vector<std::string>, Hash> texts_;
};

std::ostream& operator<<(std::ostream& out, const SharedTextList& texts);

}  // namespace velmora
