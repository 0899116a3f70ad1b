#pragma once

#include <cstdint>
#include <string>

namespace core {

// Flags: the start, stop or update of what happened. A table row lists the statuses it reacts to.
enum class SignalStatus : std::int32_t {
  Start = 1,
  Stop = 2,
  Update = 4,
  Any = 7,
};

constexpr SignalStatus operator|(SignalStatus a, SignalStatus b) {
  return static_cast<SignalStatus>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Whether every flag of wanted is in flags.
constexpr bool HasAllFlags(SignalStatus flags, SignalStatus wanted) {
  return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(wanted)) == static_cast<std::int32_t>(wanted);
}

// "Start", "Any", or the flag names joined by ", " ("Start, Stop"); the number when no names fit.
std::string ToString(SignalStatus status);

}  // namespace core
