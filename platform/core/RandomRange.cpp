#include "platform/core/RandomRange.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

namespace platform {

RandomRange::RandomRange() {
  std::random_device device;
  const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  state_ = clock ^ (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// SplitMix64: every seed, zero included, gives a full-period sequence.
std::uint64_t RandomRange::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int RandomRange::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Redraw the top sliver of the 64-bit range so every value is equally likely.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float RandomRange::Range(float min, float maxInclusive) {
  // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable, so both bounds are.
  constexpr std::uint64_t steps = (1u << 24) - 1;
  const std::uint64_t draw = Next() >> 40;
  if (draw == 0) return min;
  if (draw == steps) return maxInclusive;
  const float unit = static_cast<float>(draw) / static_cast<float>(steps);
  const float value = min + (maxInclusive - min) * unit;
  return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

}  // namespace platform
