/*
 * Keeps the texts of each section in one constant table, with the enum value as the row index. The
 * accessors read that row, and the lookup by raw value compares against the same text, so both
 * directions agree.
 */
#include "app/Section.h"

namespace velmora {
namespace {

struct Entry {
  std::string_view rawValue;
  std::string_view icon;
};

// Rows follow the order of Section::Case: `apps` is 1, so its title is row 1, "Applications".
// Reorder both together.
constexpr std::array<Entry, 7> table = {{
    {"Command", "square.grid.2x2.fill"},
    {"Applications", "shippingbox.fill"},
    {"Revenue", "chart.line.uptrend.xyaxis"},
    {"Security", "shield.fill"},
    {"Releases", "arrow.triangle.2.circlepath"},
    {"Systems", "desktopcomputer"},
    {"Settings", "gearshape.fill"},
}};

}  // namespace

std::optional<Section> Section::fromRawValue(std::string_view rawValue) {
  for (Section section : allCases()) {
    if (section.rawValue() == rawValue) return section;
  }
  return std::nullopt;
}

const std::array<Section, Section::caseCount>& Section::allCases() {
  static constexpr std::array<Section, Section::caseCount> cases = {
      command, apps, revenue, security, releases, systems, settings};
  return cases;
}

std::string_view Section::rawValue() const {
  return table[value_].rawValue;
}

std::string_view Section::icon() const {
  return table[value_].icon;
}

}  // namespace velmora
