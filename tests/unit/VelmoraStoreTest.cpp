/*
 * Checks what a new store holds, the signals it sends around a change, and the snapshots and
 * search indexes taken from it. The seed tests compare a fresh store with a hand-written table and
 * with totals that follow from that table. The signal tests share a fixture that subscribes before
 * the test body runs and samples the store inside the signal, so the recorded sizes show whether a
 * signal came before or after its change. The snapshot tests hold results of shared() across later
 * changes and read them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"

namespace velmora {
namespace {

// One expected product. The security status has no field here because the test expects the same
// "Local" for all rows.
struct Row {
  const char* name;
  const char* category;
  const char* version;
  const char* status;
  std::vector<std::string> platforms;
  const char* revenueStatus;
};

// The expected seed, in store order: rows are matched by position, so a product added, removed or
// moved in the seed needs the same edit here, and the totals in the Counts test change with it.
const std::vector<Row>& catalogue() {
  static const std::vector<Row> rows = {
      {"Velmora",
       "Control Centre",
       "0.1.0",
       "Active",
       {"macOS", "Windows", "Linux", "KavOS"},
       "Unverified"},
      {"The Marrowby", "Monitoring", "2.0.0", "Active", {"iOS"}, "Unverified"},
      {"Zub", "Boxing & Fitness", "2.0.0", "Active", {"iOS"}, "Unverified"},
      {"Felmont", "Streetwear", "1.3.2", "Active", {"macOS", "iOS"}, "Unverified"},
      {"Nubo", "Web Browser", "1.5.0", "Active", {"macOS", "iOS"}, "Unverified"},
      {"Corvel", "Banking", "0.4.6", "Development", {"macOS", "iOS"}, "Unverified"},
      {"Glintmere", "Video", "1.2.0", "Development", {"macOS", "iOS"}, "Unverified"},
      {"KavrinOS", "Operating System", "11", "Development", {"KavOS"}, "N/A"},
      {"Sprindle", "Control", "1.0.0", "Development", {"macOS", "iOS"}, "N/A"},
      {"Wuvo", "Messaging", "1.0.0", "Development", {"macOS", "iOS", "Windows"}, "Unverified"},
      {"Pimbo", "App Store", "2.0.0", "Development", {"macOS", "iOS"}, "Unverified"},
      {"Quorral", "Mail", "1.3.0", "Development", {"macOS", "iOS"}, "Unverified"},
      {"Belvane", "Planning", "1.0.0", "Development", {"macOS"}, "Unverified"},
      {"Ambrix", "Music", "0.1.0", "Development", {"macOS", "iOS"}, "Unverified"},
      {"Larrow", "Groceries", "0.1.0", "Development", {"macOS", "iOS"}, "N/A"},
      {"Omberly", "Identity Wallet", "0.1.0", "Development", {"macOS", "iOS"}, "N/A"},
      {"Drumlo", "Music Production", "0.1.0", "Development", {"macOS"}, "Unverified"},
      {"Calvoro", "Social Scheduling", "0.1.0", "Development", {"macOS"}, "Unverified"},
      {"Brimble", "Connectivity", "0.1.0", "Development", {"macOS", "iOS", "KavOS"}, "N/A"},
      {"Sagewick", "AI Tool", "3.0.0", "Development", {"macOS", "iOS"}, "N/A"},
  };
  return rows;
}

TEST(VelmoraStoreSeed, MatchesTheCatalogueRowByRow) {
  const VelmoraStore store;
  const auto& apps = store.apps.get();
  // Fatal on a mismatch, because the loop indexes the table with the store's positions and would
  // run past its end if the store held more.
  ASSERT_EQ(apps.size(), catalogue().size());
  for (std::size_t i = 0; i < apps.size(); ++i) {
    const Row& row = catalogue()[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(apps[i].name, row.name);
    EXPECT_EQ(apps[i].category, row.category);
    EXPECT_EQ(apps[i].version, row.version);
    EXPECT_EQ(apps[i].status, row.status);
    EXPECT_EQ(apps[i].platforms, row.platforms);
    EXPECT_EQ(apps[i].revenueStatus, row.revenueStatus);
    EXPECT_EQ(apps[i].securityStatus, "Local");
  }
}

TEST(VelmoraStoreSeed, Counts) {
  const VelmoraStore store;
  std::map<std::string, int> statuses, revenue, security, platforms;
  int entries = 0;
  for (const ProductApp& app : store.apps.get()) {
    ++statuses[app.status];
    ++revenue[app.revenueStatus];
    ++security[app.securityStatus];
    // A product counts once for each platform it lists, so these totals add up to more than the 20
    // products. The comma keeps both increments inside the loop body.
    for (const auto& platform : app.platforms) ++platforms[platform], ++entries;
  }
  EXPECT_EQ(statuses, (std::map<std::string, int>{{"Active", 5}, {"Development", 15}}));
  EXPECT_EQ(revenue, (std::map<std::string, int>{{"Unverified", 14}, {"N/A", 6}}));
  EXPECT_EQ(security, (std::map<std::string, int>{{"Local", 20}}));
  EXPECT_EQ(platforms,
            (std::map<std::string, int>{
                {"macOS", 17}, {"iOS", 15}, {"KavOS", 3}, {"Windows", 2}, {"Linux", 1}}));
  // The sum of the platform totals above: 17 + 15 + 3 + 2 + 1.
  EXPECT_EQ(entries, 38);
}

TEST(VelmoraStoreSeed, OneEventStampedAtConstruction) {
  // Reading the clock on both sides of the construction brackets the event's time without a fixed
  // tolerance. The comparisons allow equality because two readings can fall on the same tick.
  const auto before = SecurityEvent::Time::clock::now();
  const VelmoraStore store;
  const auto after = SecurityEvent::Time::clock::now();
  ASSERT_EQ(store.securityEvents.get().size(), 1u);
  const SecurityEvent& event = store.securityEvents.get().front();
  EXPECT_EQ(event.app, "Velmora");
  EXPECT_EQ(event.severity, SecurityEvent::Severity::info);
  EXPECT_EQ(event.summary,
            "Local monitoring is ready. No verified external incident feed is connected.");
  EXPECT_EQ(event.source, "Local");
  EXPECT_LE(before, event.time);
  EXPECT_LE(event.time, after);
}

TEST(VelmoraStoreSeed, IdentitiesAreDistinctWithinAndAcrossStores) {
  const VelmoraStore first;
  const VelmoraStore second;
  std::set<Uuid> ids;
  for (const VelmoraStore* store : {&first, &second}) {
    for (const ProductApp& app : store->apps.get()) ids.insert(app.id());
    ids.insert(store->securityEvents.get().front().id());
  }
  // The set drops duplicates, so 42 is reached only if no id repeats: two stores, each with 20
  // products and one event.
  EXPECT_EQ(ids.size(), 42u);
  for (std::size_t i = 0; i < first.apps.get().size(); ++i) {
    EXPECT_EQ(first.apps.get()[i].name, second.apps.get()[i].name);
  }
}

// Records what a subscriber sees: how many signals, and what the store held at each of them.
class StoreSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both sizes are sampled on each signal, whichever property caused it, so the two vectors grow
    // together and entry n of each belongs to signal n.
    store.objectWillChange.connect([this] {
      appCountsAtSignal.push_back(store.apps.get().size());
      eventCountsAtSignal.push_back(store.securityEvents.get().size());
    });
  }
  VelmoraStore store;
  std::vector<std::size_t> appCountsAtSignal;
  std::vector<std::size_t> eventCountsAtSignal;
};

TEST_F(StoreSignals, ConstructionSendsNothing) {
  int signals = 0;
  auto* fresh = new VelmoraStore;  // nobody can subscribe before construction ends
  fresh->objectWillChange.connect([&] { ++signals; });
  // The subscriber is still connected here, so the zero below covers destruction as well as
  // anything sent late from construction.
  delete fresh;
  EXPECT_EQ(signals, 0);
  EXPECT_TRUE(appCountsAtSignal.empty());
}

TEST_F(StoreSignals, EachAssignmentSignalsOnceBeforeTheValueChanges) {
  store.apps = {};
  // Braces make a vector of one element with the value 20, not 20 elements: one signal, sent while
  // the products were still there.
  EXPECT_EQ(appCountsAtSignal, std::vector<std::size_t>{20});
  EXPECT_TRUE(store.apps.get().empty());

  store.securityEvents = {};
  // The first 1 was sampled when the products were cleared, the second when the events were, just
  // before they went.
  EXPECT_EQ(eventCountsAtSignal, (std::vector<std::size_t>{1, 1}));
  EXPECT_TRUE(store.securityEvents.get().empty());
}

TEST_F(StoreSignals, AssigningAnEqualArrayStillSignals) {
  // A copy, since auto drops the reference, so the assignments below pass in a separate array with
  // equal contents.
  const auto same = store.apps.get();
  store.apps = same;
  store.apps = same;
  EXPECT_EQ(appCountsAtSignal.size(), 2u);
  EXPECT_EQ(store.apps.get(), same);
}

TEST_F(StoreSignals, InPlaceChangeSignalsOnceFirst) {
  store.apps.modify([](std::vector<ProductApp>& apps) {
    apps.pop_back();
    apps.pop_back();
  });
  // One entry for two removals: the signal belongs to the modify call, not to each edit in it, and
  // 20 shows it was sent before the callable ran.
  EXPECT_EQ(appCountsAtSignal, std::vector<std::size_t>{20});
  EXPECT_EQ(store.apps.get().size(), 18u);
}

TEST_F(StoreSignals, ProjectedPublisherSendsTheComingValue) {
  std::vector<std::size_t> published;
  store.apps.publisher().connect(
      [&](const std::vector<ProductApp>& next) { published.push_back(next.size()); });
  store.apps = seedCatalogue();
  store.apps = {};
  // Connecting delivers nothing by itself, or a third entry would come first. The two sizes are
  // those of the assigned values, 20 and then 0.
  EXPECT_EQ(published, (std::vector<std::size_t>{20, 0}));
}

TEST(VelmoraStoreSnapshots, AHeldSnapshotOutlivesEveryKindOfChange) {
  VelmoraStore store;
  // Held across both changes below, so the in-place edit must leave this array alone although it
  // edits the store's own.
  const auto seeded = store.apps.shared();
  store.apps.modify([](std::vector<ProductApp>& apps) { apps.pop_back(); });
  const auto modified = store.apps.shared();
  store.apps = {};
  EXPECT_EQ(seeded->size(), 20u);
  EXPECT_EQ(seeded->back().name, "Sagewick");
  EXPECT_EQ(modified->size(), 19u);
  // The seed ends with Brimble and then Sagewick. Dropping the last product leaves 19 ending in
  // Brimble, and clearing the store later doesn't reach this snapshot.
  EXPECT_EQ(modified->back().name, "Brimble");
  EXPECT_TRUE(store.apps.get().empty());
}

TEST(VelmoraStoreSnapshots, OneSearchIndexPerCatalogue) {
  VelmoraStore store;
  const auto first = ProductSearchIndex::shared(store.apps.shared());
  // With no change in between, a second lookup must return the very same index, not an equal one
  // built again.
  EXPECT_EQ(ProductSearchIndex::shared(store.apps.shared()), first) << "every view shares it";
  EXPECT_EQ(first->catalogue(), store.apps.shared());

  store.apps.modify([](std::vector<ProductApp>& apps) { apps.erase(apps.begin()); });
  const auto second = ProductSearchIndex::shared(store.apps.shared());
  EXPECT_NE(second, first);
  // filter() gives positions in the index's own catalogue. Velmora was at 0 and has been erased,
  // so the new index finds nothing, while the old one still answers from the array it was built
  // on.
  EXPECT_EQ(second->filter("Velmora"), std::vector<std::size_t>{}) << "the new products";
  EXPECT_EQ(first->filter("Velmora"), std::vector<std::size_t>{0}) << "the old ones, still whole";

  // Seeding again puts a Velmora back at position 0, and the lookup must follow the store to this
  // third catalogue.
  store.apps = seedCatalogue();
  EXPECT_EQ(ProductSearchIndex::shared(store.apps.shared())->filter("Velmora"),
            std::vector<std::size_t>{0});
}

}  // namespace
}  // namespace velmora
