/*
 * Turns severities into text and back, and gives each new event a random id. A severity's number
 * is its position in one table of texts, which both conversions and the hash go through.
 */
#include "model/SecurityEvent.h"

#include "base/Hasher.h"

namespace velmora {
namespace {

// Must keep the order of Severity::Case: high is 2, and rawValues[2] is "High".
constexpr std::array<std::string_view, 4> rawValues = {"Info", "Medium", "High", "Critical"};

}  // namespace

std::optional<SecurityEvent::Severity> SecurityEvent::Severity::fromRawValue(
    std::string_view rawValue) {
  for (std::size_t i = 0; i < rawValues.size(); ++i) {
    if (rawValues[i] == rawValue) return Severity(static_cast<Case>(i));
  }
  return std::nullopt;
}

std::string_view SecurityEvent::Severity::rawValue() const {
  return rawValues[value_];
}

SecurityEvent::SecurityEvent(Time time, std::string app, Severity severity, std::string summary,
                             std::string source)
    : id_(Uuid::random()),
      time(time),
      app(std::move(app)),
      severity(severity),
      summary(std::move(summary)),
      source(std::move(source)) {}

}  // namespace velmora

// Equal severities have equal texts, so the hash agrees with operator==.
std::size_t std::hash<velmora::SecurityEvent::Severity>::operator()(
    velmora::SecurityEvent::Severity severity) const {
  velmora::Hasher hasher;
  hasher.combine(severity.rawValue());
  return hasher.finalize();
}
