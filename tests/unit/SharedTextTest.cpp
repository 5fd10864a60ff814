/*
 * Checks that SharedText and SharedTextList behave like ordinary values although equal contents
 * share one pooled copy. Sharing is shown by comparing the addresses of the stored objects, and
 * independence by changing one holder and reading the other. The last test has several threads
 * take and release the same texts at once, to show that the pool hands out whole texts under
 * contention.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "base/SharedText.h"
#include "base/SharedTextList.h"

namespace velmora {
namespace {

TEST(SharedText, EqualTextsShareOneCopyAndStayValues) {
  const std::string category = "Boxing & Fitness, a category longer than a short string";
  SharedText a = category;
  // Built from a view, so both ways of construction must reach the same pooled text.
  const SharedText b = std::string_view(category);
  EXPECT_EQ(&a.str(), &b.str()) << "one pooled copy for both";
  EXPECT_EQ(a, b);

  a = "Monitoring";
  EXPECT_EQ(a, "Monitoring");
  EXPECT_EQ(b, category) << "replacing one holder's text leaves the other's";

  const SharedText empty;
  EXPECT_TRUE(empty.empty());
  // A default-made text and one made from "" must be equal.
  EXPECT_EQ(empty, SharedText(""));
  EXPECT_NE(empty, a);
}

TEST(SharedText, ComparesBytesNotCanonicalForms) {
  // Canonical equivalence is the record's to judge; the text keeps the bytes it was given.
  const SharedText precomposed = "Caf\u00e9";
  const SharedText decomposed = "Cafe\u0301";
  EXPECT_NE(precomposed, decomposed);
  EXPECT_EQ(decomposed.str(), "Cafe\u0301");
}

TEST(SharedTextList, AppendingMakesANewListAndLeavesOtherHolders) {
  SharedTextList platforms = {"macOS", "Linux"};
  const SharedTextList copy = platforms;
  const SharedTextList same = std::vector<std::string>{"macOS", "Linux"};
  // The second list is built separately from a vector, so the shared address comes from pooling
  // and not from copying a holder.
  EXPECT_EQ(&copy.get(), &same.get()) << "equal lists share one pooled copy";

  // The pooled list is shared with copy and same, so appending must switch this holder to another
  // list and not alter the shared one.
  platforms.push_back("iOS");
  EXPECT_EQ(platforms, (std::vector<std::string>{"macOS", "Linux", "iOS"}));
  EXPECT_EQ(copy, (std::vector<std::string>{"macOS", "Linux"}));
  EXPECT_NE(platforms, copy);
  EXPECT_NE(SharedTextList({"Linux", "macOS"}), copy) << "order counts";
  EXPECT_TRUE(SharedTextList().empty());
}

TEST(SharedText, ThreadsMakingAndDroppingTheSameTextsReadThemWhole) {
  // Every thread keeps taking and letting go of the same few texts, so a pooled copy is often let
  // go by one thread while another asks for it again.
  const std::vector<std::string> texts = {"Active", "Development", "Unverified", "N/A"};
  constexpr int threadCount = 4;
  constexpr int rounds = 20'000;
  // Each thread writes to its own element, so the counters need no lock.
  std::vector<int> wrong(threadCount, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < rounds; ++round) {
        // Adding t makes the threads start on different texts: in round 0, thread 0 takes "Active"
        // and thread 1 "Development".
        const std::string& expected = texts[static_cast<std::size_t>(round + t) % texts.size()];
        const SharedText text = expected;
        const SharedText copy = text;
        // Counts instead of asserting, so a fault cannot flood the output from four threads.
        if (copy.str() != expected) ++wrong[static_cast<std::size_t>(t)];
      }
    });
  }
  // Joining comes before the counters are read, as it makes the threads' writes visible here.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(threadCount, 0));
}

}  // namespace
}  // namespace velmora
