#include "game/life/generation/GenerationDraws.h"

#include <limits>

#include "platform/core/EngineRandom.h"

namespace project {

std::int32_t GenerationDraws::IntInclusive(std::int32_t a, std::int32_t b) {
  if (b <= a) return a;
  // The range's upper bound is excluded; at the top of int32 the last value cannot be asked for.
  const std::int32_t upper = b == std::numeric_limits<std::int32_t>::max() ? b : b + 1;
  return platform::EngineRandom::Range().Range(a, upper);
}

float GenerationDraws::FloatInclusive(float a, float b) { return platform::EngineRandom::Range().Range(a, b); }

}  // namespace project
