/*
 * Checks how ProductApp records get their identity, compare and hash. Most tests start from one
 * fixed sample, copy it and change one field, so that a difference in the result can come only
 * from that field. Equality and std::hash are tested together, since unordered containers need
 * equal records to hash alike.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "model/ProductApp.h"

namespace velmora {
namespace {

// Each call constructs a new record with its own id, so tests that need equal records must copy
// one result rather than call this twice.
ProductApp sample() {
  return ProductApp("Velmora", "Control Centre", "0.1.0", "Active", {"macOS", "Linux"},
                    "Unverified", "Local");
}

TEST(ProductApp, IdentityIsFreshRandomVersion4) {
  const ProductApp a = sample();
  const ProductApp b = sample();
  EXPECT_NE(a.id(), b.id());
  EXPECT_NE(a, b) << "equal arguments still give distinct records";
  EXPECT_EQ(a.id().version(), 4);
  // The mask keeps the top two bits of byte 8, which must be binary 10: 0xA7 & 0xC0 gives 0x80.
  EXPECT_EQ(a.id().bytes()[8] & 0xC0, 0x80) << "RFC 4122 variant";
  EXPECT_EQ(a.id().text().size(), 36u);
}

TEST(ProductApp, CopyIsEqualAndHashesAlike) {
  const ProductApp a = sample();
  const ProductApp copy = a;
  EXPECT_EQ(copy, a);
  EXPECT_EQ(std::hash<ProductApp>{}(copy), std::hash<ProductApp>{}(a));
}

// The sample's platforms in the other order. Named here rather than braced inside the change:
// clang-format 14 and 19 lay out a braced list in a one-line lambda differently.
const SharedTextList reordered{"Linux", "macOS"};

TEST(ProductApp, ChangingAnyFieldInACopyBreaksEquality) {
  using Change = void (*)(ProductApp&);
  // Lambdas without captures convert to plain function pointers; they can still use reordered
  // because it has namespace scope.
  const Change changes[] = {
      [](ProductApp& p) { p.name = "Other"; },
      [](ProductApp& p) { p.category = "Other"; },
      [](ProductApp& p) { p.version = "0.1.1"; },
      [](ProductApp& p) { p.status = "active"; },
      [](ProductApp& p) { p.platforms = reordered; },
      [](ProductApp& p) { p.platforms.push_back("iOS"); },
      [](ProductApp& p) { p.revenueStatus = "N/A"; },
      [](ProductApp& p) { p.securityStatus = "Remote"; },
  };
  const ProductApp original = sample();
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // A fresh copy each round keeps earlier changes from adding up.
    ProductApp copy = original;
    changes[i](copy);
    EXPECT_NE(copy, original) << "change " << i;
    EXPECT_EQ(copy.id(), original.id()) << "change " << i;
  }
}

TEST(ProductApp, CanonicallyEquivalentTextsAreEqualAndHashAlike) {
  ProductApp precomposed = sample();
  precomposed.name = "Caf\u00e9";
  // Copied before the name changes, so both records share an id.
  ProductApp decomposed = precomposed;
  decomposed.name = "Cafe\u0301";
  EXPECT_EQ(precomposed, decomposed);
  EXPECT_EQ(std::hash<ProductApp>{}(precomposed), std::hash<ProductApp>{}(decomposed));

  ProductApp plain = precomposed;
  plain.name = "Cafe";
  EXPECT_NE(plain, precomposed) << "diacritics count";
}

TEST(ProductApp, HashesSpreadOverDistinctRecords) {
  std::unordered_set<std::size_t> hashes;
  // Every sample has its own id; the bound tolerates up to nine repeated hashes in 1000.
  for (int i = 0; i < 1000; ++i) hashes.insert(std::hash<ProductApp>{}(sample()));
  EXPECT_GT(hashes.size(), 990u);
}

}  // namespace
}  // namespace velmora
