/*
 * Checks that the sections can be listed, looked up and compared consistently. Each section has
 * two names, a raw value that serves as its title and a stable id, and each has its own lookup
 * that gives nullopt for text it does not know. The tests go through allCases(), so a section
 * added there is covered as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Section.h"

namespace velmora {
namespace {

TEST(Section, EachCaseIsFoundAgainByItsTitleAndItsStableId) {
  // Bound by reference, because the address is compared with that of a second call at the end.
  const auto& all = Section::allCases();
  ASSERT_EQ(all.size(), Section::caseCount);
  EXPECT_EQ(all.front(), Section::command);
  EXPECT_EQ(all.back(), Section::settings);
  // Sets drop duplicates, so a size equal to caseCount shows that no two sections share a value.
  std::set<std::string_view> titles, stableIds, icons;
  for (Section section : all) {
    EXPECT_EQ(Section::fromRawValue(section.rawValue()), section);
    EXPECT_EQ(Section::fromStableId(section.stableId()), section);
    EXPECT_EQ(section.id(), section.rawValue());
    // A stable id is a word of lower-case letters, so an action target never needs escaping.
    EXPECT_FALSE(section.stableId().empty());
    // An empty id would also give npos here, hence the separate check for emptiness.
    EXPECT_EQ(section.stableId().find_first_not_of("abcdefghijklmnopqrstuvwxyz"),
              std::string_view::npos)
        << section.stableId();
    EXPECT_FALSE(section.icon().empty());
    titles.insert(section.rawValue());
    stableIds.insert(section.stableId());
    icons.insert(section.icon());
  }
  EXPECT_EQ(titles.size(), Section::caseCount);
  EXPECT_EQ(stableIds.size(), Section::caseCount);
  EXPECT_EQ(icons.size(), Section::caseCount);
  EXPECT_EQ(&Section::allCases(), &all);
}

TEST(Section, TitleAndStableIdAreApart) {
  EXPECT_EQ(Section::fromRawValue("Applications"), Section::apps);
  EXPECT_EQ(Section::fromStableId("apps"), Section::apps);
  // Each lookup takes only its own kind of name.
  EXPECT_EQ(Section::fromStableId("Applications"), std::nullopt);
  EXPECT_EQ(Section::fromRawValue("apps"), std::nullopt);
}

TEST(Section, LookupIsExact) {
  struct Case {
    // A pointer to the lookup lets one table drive both functions.
    std::optional<Section> (*lookup)(std::string_view);
    std::string_view text;
  };
  // Wrong case, stray spaces, a shortened name and empty text must each miss.
  const Case cases[] = {
      {Section::fromRawValue, "applications"}, {Section::fromRawValue, "Command "},
      {Section::fromRawValue, " Command"},     {Section::fromRawValue, ""},
      {Section::fromRawValue, "Comm"},         {Section::fromStableId, "Apps"},
      {Section::fromStableId, "apps "},        {Section::fromStableId, ""},
      {Section::fromStableId, "app"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.lookup(c.text), std::nullopt) << '"' << c.text << '"';
}

TEST(Section, EqualityAndHashFollowTheRawValue) {
  for (Section a : Section::allCases()) {
    for (Section b : Section::allCases()) {
      EXPECT_EQ(a == b, a.rawValue() == b.rawValue());
      if (a == b) {
        // Hashes are compared only for equal sections, since unequal ones may collide.
        EXPECT_EQ(std::hash<Section>{}(a), std::hash<Section>{}(b));
      }
    }
  }
}

}  // namespace
}  // namespace velmora
