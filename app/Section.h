#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace velmora {

// The seven places of the main window, in sidebar order. The raw value is the display title and
// the list key; the stable id, which no translation changes, names the section in actions and on
// the command line; `icon` names the section's symbol.
class Section {
 public:
  enum Case { command, apps, revenue, security, releases, systems, settings };
  static constexpr std::size_t caseCount = 7;

  constexpr Section(Case value) : value_(value) {}

  // The section whose raw value is exactly `rawValue`: case-sensitive, untrimmed, whole text.
  static std::optional<Section> fromRawValue(std::string_view rawValue);
  // The section whose stable id is exactly `id`, such as "apps".
  static std::optional<Section> fromStableId(std::string_view id);
  static const std::array<Section, caseCount>& allCases();

  std::string_view rawValue() const;
  std::string_view id() const { return rawValue(); }
  std::string_view stableId() const;
  std::string_view icon() const;

  constexpr Case value() const { return value_; }
  constexpr bool operator==(const Section&) const = default;

 private:
  Case value_;
};

}  // namespace velmora

template <>
struct std::hash<velmora::Section> {
  std::size_t operator()(velmora::Section section) const {
    return std::hash<std::string_view>{}(section.rawValue());
  }
};
