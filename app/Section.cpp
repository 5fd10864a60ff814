/*
 * Keeps each section's fixed texts in one constant table: a section reads its row by index, and a
 * text finds its section by a scan that compares it with each row's text in turn.
 */
#include "app/Section.h"

namespace velmora {
namespace {

struct Entry {
  std::string_view stableId;
  std::string_view rawValue;
  std::string_view icon;
};

// The enum value is the index, so rows follow the order of Section::Case: security is 3 and reads
// the fourth row. A missing row would still compile and leave the last section's texts empty.
constexpr std::array<Entry, Section::caseCount> table = {{
    {"command", "Command", "square.grid.2x2.fill"},
    {"apps", "Applications", "shippingbox.fill"},
    {"revenue", "Revenue", "chart.line.uptrend.xyaxis"},
    {"security", "Security", "shield.fill"},
    {"releases", "Releases", "arrow.triangle.2.circlepath"},
    {"systems", "Systems", "desktopcomputer"},
    {"settings", "Settings", "gearshape.fill"},
}};

}  // namespace

// The section whose text `textOf` gives is exactly `text`.
template <class TextOf>
std::optional<Section> findSection(std::string_view text, TextOf textOf) {
  for (Section section : Section::allCases()) {
    if (textOf(section) == text) return section;
  }
  return std::nullopt;
}

// "Applications" gives apps, but "apps" gives nothing, being a stable id.
std::optional<Section> Section::fromRawValue(std::string_view rawValue) {
  return findSection(rawValue, [](Section section) { return section.rawValue(); });
}

std::optional<Section> Section::fromStableId(std::string_view id) {
  return findSection(id, [](Section section) { return section.stableId(); });
}

const std::array<Section, Section::caseCount>& Section::allCases() {
  // Static, so the returned reference outlives the call.
  static constexpr std::array<Section, Section::caseCount> cases = {
      command, apps, revenue, security, releases, systems, settings};
  return cases;
}

std::string_view Section::rawValue() const {
  return table[value_].rawValue;
}

std::string_view Section::stableId() const {
  return table[value_].stableId;
}

std::string_view Section::icon() const {
  return table[value_].icon;
}

}  // namespace velmora
