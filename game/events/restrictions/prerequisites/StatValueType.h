/*
 * Selects which of a stat's three values is meant, stored as a fixed 32-bit number.
 */
#pragma once

#include <cstdint>

namespace project {

enum class StatValueType : std::int32_t { Current = 0, Min = 1, Max = 2 };

}  // namespace project
