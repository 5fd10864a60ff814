/*
 * Holds the section table to a fixed order, fixed raw values and fixed icon names, and checks that
 * lookup, equality and hashing all rest on the raw value. A changed raw value breaks both the
 * table test and the exact lookup test, which spells some of them out again.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Section.h"

namespace velmora {
namespace {

TEST(Section, TableInOrder) {
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"Command", "square.grid.2x2.fill"},
      {"Applications", "shippingbox.fill"},
      {"Revenue", "chart.line.uptrend.xyaxis"},
      {"Security", "shield.fill"},
      {"Releases", "arrow.triangle.2.circlepath"},
      {"Systems", "desktopcomputer"},
      {"Settings", "gearshape.fill"},
  };
  const auto& all = Section::allCases();
  // Must stop the test on a mismatch, because the loop below indexes expected by positions in all.
  ASSERT_EQ(all.size(), std::size(expected));
  EXPECT_EQ(all.front(), Section::command);
  EXPECT_EQ(all.back(), Section::settings);
  std::set<std::string_view> ids, icons;
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].rawValue(), expected[i].first);
    EXPECT_EQ(all[i].id(), all[i].rawValue());
    EXPECT_EQ(all[i].icon(), expected[i].second);
    EXPECT_EQ(Section::fromRawValue(all[i].rawValue()), all[i]);
    ids.insert(all[i].id());
    icons.insert(all[i].icon());
  }
  // Set sizes equal to the table's length show that no two sections share an identity or an icon.
  EXPECT_EQ(ids.size(), 7u);
  EXPECT_EQ(icons.size(), 7u);
  // Each call must return a reference to the same table, not a fresh copy.
  EXPECT_EQ(&Section::allCases(), &all);
}

TEST(Section, LookupIsExact) {
  EXPECT_EQ(Section::fromRawValue("Applications"), Section::apps);
  // Near misses in case, surrounding spaces and length, plus "apps", which is the constant's name
  // and not its raw value.
  for (std::string_view text : {"apps", "applications", "Command ", " Command", "", "Comm"}) {
    EXPECT_EQ(Section::fromRawValue(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(Section, EqualityAndHashFollowTheRawValue) {
  for (Section a : Section::allCases()) {
    for (Section b : Section::allCases()) {
      // Compares each section with itself and the others, so both outcomes of the operator are
      // exercised.
      EXPECT_EQ(a == b, a.rawValue() == b.rawValue());
      if (a == b) {
        EXPECT_EQ(std::hash<Section>{}(a), std::hash<Section>{}(b));
      }
    }
  }
}

}  // namespace
}  // namespace velmora
