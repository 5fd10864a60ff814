#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/Interned.h"

namespace velmora {

// A text that many records repeat (a category, a status, a version), held once for the process
// and shared by every holder of the same bytes. A plain immutable value otherwise: reads as a
// std::string, compares by its bytes, and is replaced whole by assigning another text.
class SharedText {
 public:
  SharedText() noexcept = default;
  SharedText(std::string text) : text_(std::move(text)) {}
  SharedText(std::string_view text) : SharedText(std::string(text)) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}

  const std::string& str() const { return text_.get(); }
  operator const std::string&() const { return str(); }
  operator std::string_view() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }

  friend bool operator==(const SharedText& a, const SharedText& b) {
    return a.text_.sharesWith(b.text_) || a.str() == b.str();
  }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }

 private:
  Interned<std::string, std::hash<std::string>> text_;
};

std::ostream& operator<<(std::ostream& out, const SharedText& text);

}  // namespace velmora
