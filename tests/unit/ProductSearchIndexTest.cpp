/*
 * Checks product search in two forms that must agree: filteredIndices, which scans a catalogue
 * directly, and ProductSearchIndex, which is built for a catalogue and a locale and then queried.
 * Both return positions in store order, which the tests turn into names or compare as they are.
 * Hand-written expectations over the seed catalogue come first. The last test then compares the
 * two forms over larger catalogues, several kinds of search text and two locales.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/ProductSearchIndex.h"
#include "model/VelmoraStore.h"
#include "support/ReferenceFilter.h"

namespace velmora {
namespace {

const icu::Locale& english() {
  static const icu::Locale locale("en");
  return locale;
}

// The checked at() turns an index outside the catalogue into a test failure through its exception,
// where operator[] would read past the end.
std::vector<std::string> namesAt(const std::vector<ProductApp>& apps,
                                 const std::vector<std::size_t>& indices) {
  std::vector<std::string> names;
  for (std::size_t i : indices) names.push_back(apps.at(i).name);
  return names;
}

// Name and category vary because they are the two searched fields; the rest are constants that
// should never affect a result.
ProductApp product(std::string name, std::string category) {
  return ProductApp(std::move(name), std::move(category), "1.0.0", "Active", {"Linux"}, "N/A",
                    "Local");
}

// Members are initialised in the order they are declared, so apps must stay above index, which is
// built from it.
class SeedFilter : public ::testing::Test {
 protected:
  const std::vector<ProductApp> apps = seedCatalogue();
  ProductSearchIndex index{apps, english()};
};

TEST_F(SeedFilter, KeepsNameOrCategoryMatchesInStoreOrder) {
  struct Case {
    std::string search;
    std::vector<std::string> names;
  };
  // Names are listed in catalogue order, so a result with the right products in another order
  // fails too.
  const std::vector<Case> cases = {
      {"zzz", {}},
      {"music", {"Ambrix", "Drumlo"}},
      {"MUSIC", {"Ambrix", "Drumlo"}},
      {"mUsIc", {"Ambrix", "Drumlo"}},
      {"control", {"Velmora", "Sprindle"}},
      // Larrow's name and category both hold it; it is listed once, in its place.
      {"ro", {"Velmora", "The Marrowby", "Nubo", "Sprindle", "Larrow", "Drumlo", "Calvoro"}},
      {"rO", {"Velmora", "The Marrowby", "Nubo", "Sprindle", "Larrow", "Drumlo", "Calvoro"}},
      // Status, version, platforms, revenue and security status are never searched.
      {"Development", {}},
      {"Active", {}},
      {"macOS", {}},
      {"2.0.0", {}},
      {"Unverified", {}},
      {"Local", {}},
      // Spaces count as typed.
      {"music ", {"Drumlo"}},
      {" music", {}},
      {"web ", {"Nubo"}},
      {" browser", {"Nubo"}},
      {"nubo ", {}},
      {"  ", {}},
      {" ",
       {"Velmora", "The Marrowby", "Zub", "Nubo", "KavrinOS", "Pimbo", "Omberly", "Drumlo",
        "Calvoro", "Sagewick"}},
      {std::string(1 << 20, 'o'), {}},
  };
  for (const Case& c : cases) {
    // The cut at 40 bytes keeps the one-mebibyte search from flooding the failure output.
    SCOPED_TRACE("search \"" + c.search.substr(0, 40) + "\"");
    EXPECT_EQ(namesAt(apps, filteredIndices(apps, c.search, english())), c.names);
    EXPECT_EQ(namesAt(apps, index.filter(c.search)), c.names);
  }
}

TEST_F(SeedFilter, EmptySearchKeepsEveryProduct) {
  // Fixes the size first, because an empty catalogue would let the comparisons below pass without
  // testing anything.
  ASSERT_EQ(apps.size(), 20u);
  std::vector<std::size_t> every;
  for (std::size_t i = 0; i < apps.size(); ++i) every.push_back(i);
  EXPECT_EQ(filteredIndices(apps, "", english()), every);
  EXPECT_EQ(index.filter(""), every);
  EXPECT_EQ(filtered(apps, ""), apps);
}

TEST_F(SeedFilter, FilteredReturnsTheStoredProductsThemselves) {
  const std::vector<ProductApp> kept = filtered(apps, "ro");
  const std::vector<std::size_t> at = filteredIndices(apps, "ro", english());
  // Stops here on a size mismatch, since the loop uses one index for both vectors.
  ASSERT_EQ(kept.size(), at.size());
  // Record equality includes the identity, so a rebuilt product with the same texts would not
  // pass.
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], apps[at[i]]);
}

TEST_F(SeedFilter, IndexKeepsTheLocaleItWasBuiltWith) {
  ProductSearchIndex turkish(apps, icu::Locale("tr"));
  EXPECT_EQ(namesAt(apps, index.filter("KAVRINOS")), std::vector<std::string>{"KavrinOS"});
  EXPECT_EQ(namesAt(apps, turkish.filter("KAVRINOS")), std::vector<std::string>{});
  EXPECT_EQ(namesAt(apps, turkish.filter("KAVR\u0130NOS")), std::vector<std::string>{"KavrinOS"});
}

// A catalogue where folding, canonical equivalence and character boundaries all come into play.
std::vector<ProductApp> unicodeCatalogue() {
  return {
      product("Caf\u00e9", "Food & Drink"),
      product("Cafe\u0301 Noir", "CAF\u00c9S"),
      product("Stra\u00dfe", "STRASSE"),
      product("\u0130stanbul", "Travel"),
      product("\u0131l\u0131k", "ILIK"),
      product("\u03a3\u039f\u03a6\u039f\u03a3", "\u03c3\u03bf\u03c6\u03bf\u03c2"),
      product("\ud55c\uad6d", "\u1112\u1161\u11ab"),
      product("\U0001F468\u200D\U0001F469\u200D\U0001F467 Family", "\U0001F1EB\U0001F1F7"),
      product("", ""),
      product("a\r\nb", "bad \xff bytes"),
      product("KavrinOS", "Operating System"),
  };
}

TEST(ProductSearchIndex, AgreesWithThePlainFilter) {
  // The empty catalogue at the end checks that building, partly folding and searching work with no
  // products at all.
  std::vector<std::vector<ProductApp>> catalogues = {seedCatalogue(), unicodeCatalogue(), {}};
  // Many near-identical products, so order and duplicates show.
  std::vector<ProductApp> generated;
  const std::vector<std::string> parts = {"Ca", "f\u00e9", "fe\u0301", "SS", "\u00df",
                                          "I",  "\u0131",  " ",        "o",  "\u03c2"};
  for (std::size_t i = 0; i < 200; ++i) {
    generated.push_back(product(parts[i % parts.size()] + parts[(i / 3) % parts.size()],
                                parts[(i / 7) % parts.size()] + parts[(i * 5) % parts.size()]));
  }
  // Added before the windows are cut below, so the generated texts supply searches as well.
  catalogues.push_back(generated);

  // A set, because the catalogues repeat many windows and each search needs to run just once per
  // catalogue and locale.
  std::set<std::string> searches = {"",     " ",         "  ",     "o",      "O",      "ro",
                                    "caf",  "CAF\u00c9", "e",      "\u0301", "ss",     "\u00df",
                                    "i",    "I",         "\u0130", "\u0131", "\u03c3", "\u1112",
                                    "\xff", "Family",    "\r",     "\n",     "Music ", "STRASSE"};
  for (const auto& apps : catalogues) {
    for (const ProductApp& app : apps) {
      // Every three-byte window, whole or not, of every name and category.
      for (const std::string* text : {&app.name, &app.category}) {
        // Adding to at instead of subtracting from the unsigned size keeps texts shorter than
        // three bytes from wrapping round; they give no window. Windows are cut by bytes, so some
        // begin or end inside a multi-byte character and make ill-formed searches.
        for (std::size_t at = 0; at + 3 <= text->size(); ++at) searches.insert(text->substr(at, 3));
      }
    }
  }

  for (const char* name : {"en", "tr"}) {
    const icu::Locale locale(name);
    for (const auto& apps : catalogues) {
      ProductSearchIndex index(apps, locale);
      // Folded a slice at a time, as the window does while idle, and searched half way.
      ProductSearchIndex lazy(std::make_shared<const std::vector<ProductApp>>(apps), locale);
      // Half is 10 of the 20 seed products, 5 of the 11 Unicode ones and 0 for the empty
      // catalogue, so the first search meets an index that is not yet fully folded.
      lazy.foldSome(apps.size() / 2);
      for (const std::string& search : searches) {
        SCOPED_TRACE(std::string("[") + name + "] search \"" + search + "\"");
        // Serves as the expected value for both indexes, so a mistake shared by all three would
        // not show here; the fixed lists above guard against that.
        const auto plain = filteredIndices(apps, search, locale);
        EXPECT_EQ(index.filter(search), plain);
        EXPECT_EQ(lazy.filter(search), plain);
      }
    }
  }
}

}  // namespace
}  // namespace velmora
