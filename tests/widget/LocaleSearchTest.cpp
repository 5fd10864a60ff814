/*
 * Checks that product search folds letters by the rules of the running locale, Turkish in one test
 * and German in the other. Each test calls `openIn` once, which switches the locale, then builds
 * the window and shows the products. It then passes a table of searches through `found`, all in
 * that same window, and compares the tiles left on screen.
 */
#include <clocale>
#include <string>
#include <vector>

#include "tests/widget/WindowTest.h"

namespace velmora::testing {
namespace {

// The search field of a window opened under a person's own locale, typed into key by key. The
// locale is the process's, as the app's is when started under LANG; a machine without it fails
// the test, since passing in English would prove nothing.
class LocaleSearchTest : public WindowTest {
 protected:
  // The window opens once the locale is in place.
  void SetUp() override {}

  void TearDown() override {
    WindowTest::TearDown();
    // `previous_` stays empty until `openIn` runs, so a test that never switched has nothing to
    // restore. Without this, later tests in the process would inherit the locale.
    if (!previous_.empty()) std::setlocale(LC_ALL, previous_.c_str());
  }

  ::testing::AssertionResult openIn(const char* locale, std::vector<ProductApp> products) {
    // A null locale only queries. The result is copied because the next `setlocale` call may
    // overwrite the string it points to.
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, locale)) {
      return ::testing::AssertionFailure()
             << "this machine has no " << locale
             << " locale, so the search cannot be tried as its users meet it: generate it "
                "(scripts/setup does, through Debian's locales package)";
    }
    WindowTest::SetUp();
    // An empty list leaves the store's own products in place.
    if (!products.empty()) store->apps = std::move(products);
    open(Section::apps);
    return ::testing::AssertionSuccess();
  }

  std::vector<std::string> found(std::string_view typed) {
    // Keys go wherever the keyboard is, so the field is clicked first; the previous search is then
    // deleted, or the two would run together.
    person.click(root().topBar().searchField());
    while (!root().topBar().searchField().get_text().empty()) person.press("BackSpace");
    person.type(typed);
    // A mismatch is recorded without stopping, so the names are still returned.
    EXPECT_EQ(root().search().raw(), std::string(typed)) << "the field got every key";
    return tileNames(*root().screen());
  }

 private:
  std::string previous_;
};

struct Search {
  const char* typed;
  // Compared whole, so order counts; an empty list expects no tile at all.
  std::vector<std::string> found;
  const char* why;
};

ProductApp product(const char* name, const char* category) {
  return ProductApp(name, category, "1.0", "Active", {"Linux"}, "N/A", "Local");
}

TEST_F(LocaleSearchTest, TurkishFoldsDottedAndDotlessIAsTurkishUsersWrite) {
  // KavrinOS comes from the default store, so the Turkish names are added to it.
  std::vector<ProductApp> products = VelmoraStore().apps.get();
  products.push_back(product("I\u015f\u0131kl\u0131 Yol", "Harita"));
  products.push_back(product("\u0130lkyaz", "Takvim"));
  ASSERT_TRUE(openIn("tr_TR.UTF-8", std::move(products)));
  const Search searches[] = {
      {"KAVR\u0130NOS", {"KavrinOS"}, "dotted capital \u0130 is i"},
      {"KAVRINOS", {}, "capital I is dotless \u0131, not i"},
      {"kavrinos", {"KavrinOS"}, "small i is i"},
      {"kavr\u0131nos", {}, "dotless \u0131 is not i"},
      {"I\u015eIK", {"I\u015f\u0131kl\u0131 Yol"}, "capital I finds dotless \u0131"},
      {"\u0131\u015f\u0131k", {"I\u015f\u0131kl\u0131 Yol"}, "dotless \u0131 finds capital I"},
      {"ilkyaz", {"\u0130lkyaz"}, "small i finds dotted capital \u0130"},
      {"ILKYAZ", {}, "capital I does not find \u0130"},
  };
  for (const Search& search : searches) {
    SCOPED_TRACE(search.why);
    EXPECT_EQ(found(search.typed), search.found) << "typed " << search.typed;
  }
}

TEST_F(LocaleSearchTest, GermanFindsSharpSByItsCapitalSpellings) {
  ASSERT_TRUE(
      openIn("de_DE.UTF-8",
             {product("Stra\u00dfenbahn", "Verkehr"), product("Gro\u00dfmarkt", "Handel"),
              product("Ma\u00dfband", "Werkzeug"), product("KavrinOS", "Operating System")}));
  const Search searches[] = {
      {"STRASSE", {"Stra\u00dfenbahn"}, "capitals write \u00df as SS"},
      {"strasse", {"Stra\u00dfenbahn"}, "and so does plain ASCII"},
      {"STRA\u00dfE", {"Stra\u00dfenbahn"}, "\u00df typed as itself"},
      {"MA\u1e9eBAND", {"Ma\u00dfband"}, "the capital sharp s \u1e9e"},
      {"GROSS", {"Gro\u00dfmarkt"}, "SS at the end of the search"},
      {"KAVRINOS", {"KavrinOS"}, "outside Turkish, capital I is i"},
  };
  for (const Search& search : searches) {
    SCOPED_TRACE(search.why);
    EXPECT_EQ(found(search.typed), search.found) << "typed " << search.typed;
  }
}

}  // namespace
}  // namespace velmora::testing
