#pragma once

#include <cstdint>
#include <string>

namespace core {

// What happened to the entity a signal concerns.
enum class SignalContext : std::int32_t {
  None = 0,
  Start = 1,
  Finish = 2,
  Changed = 3,
  Success = 4,
  Fail = 5,
  Unsorted = 30000,
};

// The member's name; the number for a value outside the enumeration.
std::string ToString(SignalContext context);

}  // namespace core
