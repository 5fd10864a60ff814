#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Uuid.h"

namespace velmora {

// One entry of the security feed. Events define no equality: they are told apart by `id`.
class SecurityEvent {
 public:
  using Time = std::chrono::system_clock::time_point;

  // How grave an event is; its raw value is its display text.
  class Severity {
   public:
    enum Case { info, medium, high, critical };

    constexpr Severity(Case value) : value_(value) {}

    // The case whose raw value is exactly `rawValue`: case-sensitive, untrimmed.
    static std::optional<Severity> fromRawValue(std::string_view rawValue);

    std::string_view rawValue() const;
    constexpr Case value() const { return value_; }
    constexpr bool operator==(const Severity&) const = default;

   private:
    Case value_;
  };

  SecurityEvent(Time time, std::string app, Severity severity, std::string summary,
                std::string source);

  const Uuid& id() const { return id_; }

 private:
  Uuid id_;

 public:
  Time time;
  std::string app;
  Severity severity;
  std::string summary;
  std::string source;
};

}  // namespace velmora

template <>
struct std::hash<velmora::SecurityEvent::Severity> {
  std::size_t operator()(velmora::SecurityEvent::Severity severity) const;
};
