#include "tests/widget/SessionInput.h"

namespace velmora::testing {
namespace {

constexpr int kPerMille = 1000;
constexpr int kEven = 500;

// Pieces that stress shaping, folding and character breaking.
const std::vector<std::string>& trickyPieces() {
  static const std::vector<std::string> pieces = {
      "\U0001F469\u200D\U0001F4BB",      // emoji joined by a zero-width joiner
      "\U0001F1EC\U0001F1E7",            // a flag: two regional indicators
      "\U0001F44D\U0001F3FD",            // a skin-tone modifier
      "e\u0301",                         // a combining acute
      "\u0301\u0323",                    // combining marks with no base
      "q\u0323\u0307",                   // marks that reorder canonically
      "\u05E9\u05DC\u05D5\u05DD",        // Hebrew
      "\u0645\u0631\u062D\u0628\u0627",  // Arabic
      "\u202E\u200F",                    // a right-to-left override and mark
      "\t",                              // control characters, C0 and C1
      "\x01",
      "\x1B",
      "\x7F",
      "\u0085",
      "\u0130\u0131",  // Turkic dotted capital, dotless small
      "\u00DF\u1E9E",  // sharp s, both cases
      "\u03A3\u03C2",  // Greek sigma, capital and final
      "\uFEFF",        // a zero-width no-break space
  };
  return pieces;
}

}  // namespace

std::size_t SessionInput::below(std::size_t bound) {
  return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

bool SessionInput::chance(int perMille) {
  return static_cast<int>(below(kPerMille)) < perMille;
}

std::string SessionInput::ascii(std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(' ' + below('~' - ' ' + 1));
  return text;
}

std::string SessionInput::tricky(std::size_t pieces) {
  constexpr std::size_t longestAsciiRun = 3;
  std::string text;
  for (std::size_t i = 0; i < pieces; ++i) {
    text += chance(kEven) ? trickyPieces()[below(trickyPieces().size())]
                          : ascii(1 + below(longestAsciiRun));
  }
  return text;
}

std::string SessionInput::sized(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += tricky(1);
  return text;
}

std::vector<ProductApp> SessionInput::apps(std::size_t count) {
  // The catalogue's own size gives the catalogue itself.
  if (count == seedCatalogue().size()) return seedCatalogue();
  std::vector<ProductApp> apps;
  apps.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    apps.emplace_back("Product " + std::to_string(i) + tricky(1), tricky(2), "1.0",
                      chance(kEven) ? "Active" : "Development",
                      std::vector<std::string>{"Linux", "KavOS"}, "N/A", "Local");
  }
  return apps;
}

std::vector<SecurityEvent> SessionInput::events(std::size_t count) {
  std::vector<SecurityEvent> events;
  events.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    events.emplace_back(SecurityEvent::Time{}, "Velmora", SecurityEvent::Severity::info,
                        "Event " + std::to_string(i), "Local");
  }
  return events;
}

}  // namespace velmora::testing
