/*
 * Feeds a table of raw UTF-8 strings to oneLine and compares each result byte for byte with the
 * text that should remain. A run of breaks or tabs inside the text becomes one space, while a run
 * at either end leaves nothing. Other control characters and ill-formed bytes vanish without a
 * space.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/OneLineText.h"

namespace velmora {
namespace {

TEST(OneLineText, KeepsTextOnOneLineWithoutControlCharacters) {
  const struct {
    std::string text;
    std::string kept;
    const char* why;
  } cases[] = {
      {"Zub", "Zub", "plain text as it is"},
      {"  Zub ", "  Zub ", "spaces are text"},
      {"Zub\n", "Zub", "a line copied with its break"},
      {"Zub\t", "Zub", "a table cell copied with its tab"},
      {"\r\n\tZub\r\n", "Zub", "breaks at both ends"},
      {"Boxing &\nFitness", "Boxing & Fitness", "two lines"},
      {"Zub\r\n\r\nGames", "Zub Games", "a run of breaks is one space"},
      {"Zub\tGames", "Zub Games", "two cells"},
      {"Zub \n Games", "Zub   Games", "the spaces around a break stay"},
      {"a\u2028b\u2029c\u0085d\vf\fg", "a b c d f g", "every other line break"},
      {"Z\aub\x1b", "Zub", "other control characters go"},
      {"Z\x7fu\u0080b\u009f", "Zub", "delete and the C1 controls"},
      {"\n\t\r", "", "nothing but breaks"},
      {"Z\xffub\xc3", "Zub", "ill-formed bytes"},
      {"\u00e9\u0301\u200d\U0001F469\u200b", "\u00e9\u0301\u200d\U0001F469\u200b",
       "marks, joiners and invisible format characters are text"},
  };
  // Typed spaces are neither trimmed nor merged: "Zub \n Games" keeps its two spaces and gains one
  // for the break, three in all.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(oneLine(c.text), c.kept);
  }
}

}  // namespace
}  // namespace velmora
