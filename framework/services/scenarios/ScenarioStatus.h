#pragma once

#include <cstdint>

namespace core {

// Where a scenario is in its life; flags, saved as an int32.
enum class ScenarioStatus : std::int32_t {
  None = 0,
  WaitForTrigger = 1,
  Triggered = 2,
  InProgress = 4,
  Finished = 8,
  Canceled = 16,
  Destroyed = 32,
  CompletedSomehow = 40,
};

constexpr bool SharesBit(ScenarioStatus status, ScenarioStatus mask) {
  return (static_cast<std::int32_t>(status) & static_cast<std::int32_t>(mask)) != 0;
}

}  // namespace core
