#pragma once

#include <cstdint>

namespace core {

// The worlds entities live in. Held as 32 bits, saved as one byte; only Application and Game are saved.
enum class DimensionName : std::int32_t {
  None = 0,
  Application = 10,
  AppTemp = 20,
  Game = 30,
  GameTemp = 35,
  Test = 1000,
};

}  // namespace core
