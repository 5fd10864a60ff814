#include <gtest/gtest.h>

#include <numeric>

#include "bench/Statistics.h"

namespace velmora::bench {
namespace {

std::vector<double> oneTo(int last) {
  std::vector<double> samples(static_cast<std::size_t>(last));
  std::iota(samples.begin(), samples.end(), 1.0);
  return samples;
}

TEST(Percentile, TakesTheNearestRankInAnyOrder) {
  struct Case {
    const char* what;
    std::vector<double> samples;
    double share;
    double expected;
  };
  const Case cases[] = {
      {"none", {}, 0.95, 0},
      {"one", {4}, 0.95, 4},
      {"p95 of twenty is the nineteenth", oneTo(20), 0.95, 19},
      {"p95 of eight is the largest", oneTo(8), 0.95, 8},
      {"median of an odd count, unsorted", {3, 1, 2}, 0.5, 2},
      {"median of an even count is the lower middle", {4, 1, 3, 2}, 0.5, 2},
      {"no share is the smallest", {5, 2, 9}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(percentile(c.samples, c.share), c.expected);
  }
}

// Nine quiet runs and one that met a busy machine, all of whose samples are slow.
Runs oneBusyRunInTen() {
  Runs runs(9, std::vector<double>(20, 10.0));
  runs.emplace_back(20, 20.0);
  return runs;
}

TEST(Resampler, KeepsWhatDiffersBetweenRunsInTheSpread) {
  // Pooled, the busy run's samples are a tenth of all: the p95 is theirs, and drawing samples
  // alone would always find it so. A third of redraws of the runs leave the busy run out.
  const Figure tail = figureOf(oneBusyRunInTen(), p95);
  EXPECT_EQ(tail.value, 20);
  EXPECT_EQ(tail.spread.low, 10);
  EXPECT_EQ(tail.spread.high, 20);
}

TEST(Resampler, GivesNoSpreadWhereEverySampleAgrees) {
  const Runs runs = {{7, 7, 7}, {}, {7}};
  const Figure tail = figureOf(runs, p95);
  EXPECT_EQ(tail.value, 7);
  EXPECT_EQ(tail.spread.low, 7);
  EXPECT_EQ(tail.spread.high, 7);
}

TEST(Resampler, GivesTheSameSpreadForTheSameRuns) {
  const Runs runs = {oneTo(40), oneTo(30), oneTo(50)};
  const Figure first = figureOf(runs, p95);
  const Figure again = figureOf(runs, p95);
  EXPECT_EQ(first.spread.low, again.spread.low);
  EXPECT_EQ(first.spread.high, again.spread.high);
  EXPECT_LT(first.spread.low, first.spread.high);
}

TEST(Ratio, DividesByTheReferenceAndSpreadsWithBoth) {
  const Runs twice = {std::vector<double>(30, 16.0)};
  const Runs reference = {std::vector<double>(30, 8.0)};
  const Figure steady = ratioOf(twice, reference, p95);
  EXPECT_EQ(steady.value, 2);
  EXPECT_EQ(steady.spread.low, 2);
  EXPECT_EQ(steady.spread.high, 2);

  // The reference's own busy run widens the ratio's spread.
  const Figure shaken = ratioOf({std::vector<double>(30, 20.0)}, oneBusyRunInTen(), p95);
  EXPECT_EQ(shaken.value, 1);
  EXPECT_EQ(shaken.spread.low, 1);
  EXPECT_EQ(shaken.spread.high, 2);
}

TEST(EachAlone, MakesEveryStartUpARunThatIsDrawnWhole) {
  const Runs runs = eachAlone({1, 2, 3});
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[2], std::vector<double>{3});
  const Figure middle = figureOf(runs, median);
  EXPECT_EQ(middle.value, 2);
  EXPECT_EQ(middle.spread.low, 1);
  EXPECT_EQ(middle.spread.high, 3);
}

}  // namespace
}  // namespace velmora::bench
