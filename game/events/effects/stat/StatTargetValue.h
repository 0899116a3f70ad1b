#pragma once

#include <cstdint>

namespace project {

// Which part of a stat a stat effect changes.
enum class StatTargetValue : std::int32_t { Base = 0, Min = 1, Max = 2 };

}  // namespace project
