/*
 * Builds products purely from their position, so a given count yields the same texts on every run.
 * A name comes from the position's digits, while category, version and status cycle through it by
 * remainder. Product 30 is "Felmorvel 30", Mail, 1.0, Active.
 */
#include "bench/SyntheticCatalogue.h"

#include <array>
#include <string>

namespace velmora::bench {
namespace {

constexpr std::array syllables = {
    "vel", "mor", "ka",  "zub", "fel", "mont", "nu",  "bo", "cor",  "glin", "tre", "spri", "wu",
    "pim", "quo", "bel", "am",  "lar", "om",   "dru", "sa", "wick", "ré",   "çal", "øst",  "straß"};
constexpr std::array categories = {"Control Centre",
                                   "Monitoring",
                                   "Boxing & Fitness",
                                   "Streetwear",
                                   "Web Browser",
                                   "Banking",
                                   "Video",
                                   "Operating System",
                                   "Messaging",
                                   "App Store",
                                   "Mail",
                                   "Planning",
                                   "Music",
                                   "Groceries",
                                   "Identity Wallet",
                                   "Café Software",
                                   "Musique",
                                   "Straßenkarten",
                                   "Connectivity",
                                   "AI Tool"};
constexpr std::array statuses = {"Active", "Development"};

std::string nameFor(std::size_t n) {
  // Three syllables chosen by the digits of n in base syllables.size(), then the number itself,
  // so every name is distinct.
  std::string name;
  std::size_t rest = n;
  // With 26 syllables, 30 gives digits 4, 1, 0: "fel", "mor", "vel". From 17,576 on the syllables
  // repeat, and the number alone keeps names apart.
  for (int part = 0; part < 3; ++part) {
    name += syllables[rest % syllables.size()];
    rest /= syllables.size();
  }
  // Capitalises ASCII letters alone: "ç" and "ø" take two bytes in UTF-8, and altering one would
  // break the text, so product 23 stays "çalvelvel 23".
  if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name + " " + std::to_string(n);
}

}  // namespace

std::vector<ProductApp> syntheticCatalogue(std::size_t count) {
  std::vector<ProductApp> apps;
  apps.reserve(count);
  for (std::size_t n = 0; n < count; ++n) {
    // Cycles of 20, 10 and 2 realign every 20 products, so a category keeps one version and one
    // status.
    apps.emplace_back(nameFor(n), categories[n % categories.size()], "1." + std::to_string(n % 10),
                      statuses[n % statuses.size()], std::vector<std::string>{"macOS", "Linux"},
                      "Unverified", "Local");
  }
  return apps;
}

}  // namespace velmora::bench
