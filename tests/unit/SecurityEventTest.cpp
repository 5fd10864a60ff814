/*
 * Checks that each severity converts to its raw value and back without loss, and that an event
 * stores the instant passed to it while drawing its own identity. Lookup gives an empty optional
 * for anything but an exact raw value.
 */
#include <gtest/gtest.h>

#include "model/SecurityEvent.h"

namespace velmora {
namespace {

using Severity = SecurityEvent::Severity;

TEST(Severity, RawValuesRoundTrip) {
  const std::pair<Severity, std::string_view> cases[] = {
      {Severity::info, "Info"},
      {Severity::medium, "Medium"},
      {Severity::high, "High"},
      {Severity::critical, "Critical"},
  };
  for (const auto& [severity, rawValue] : cases) {
    EXPECT_EQ(severity.rawValue(), rawValue);
    EXPECT_EQ(Severity::fromRawValue(rawValue), severity);
    // Hashes a value made by lookup against the named constant, so the two must be interchangeable
    // as keys.
    EXPECT_EQ(std::hash<Severity>{}(severity),
              std::hash<Severity>{}(*Severity::fromRawValue(rawValue)));
  }
}

TEST(Severity, LookupIsExact) {
  // Covers wrong case, stray spaces, a trailing newline, an empty text and a cut-off one.
  for (std::string_view text : {"critical", "CRITICAL", " High", "High ", "", "Info\n", "Hig"}) {
    EXPECT_EQ(Severity::fromRawValue(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(SecurityEvent, KeepsTheInstantItIsGivenAndGetsAFreshIdentity) {
  // A constant instant, not the current time, keeps the comparison exact and repeatable.
  const SecurityEvent::Time instant{std::chrono::seconds(1'000'000'000)};
  const SecurityEvent a(instant, "Velmora", Severity::high, "Summary", "Local");
  const SecurityEvent b(instant, "Velmora", Severity::high, "Summary", "Local");
  EXPECT_EQ(a.time, instant);
  // Identical arguments must still give two events that can be told apart.
  EXPECT_NE(a.id(), b.id());
  EXPECT_EQ(a.id().version(), 4);
}

}  // namespace
}  // namespace velmora
