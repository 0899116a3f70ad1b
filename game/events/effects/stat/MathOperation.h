/*
 * Selects whether a stat effect adds its amount or multiplies by it.
 */
#pragma once

#include <cstdint>

namespace project {

enum class MathOperation : std::int32_t { Add = 0, Multiply = 1 };

}  // namespace project
