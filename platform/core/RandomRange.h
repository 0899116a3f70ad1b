#pragma once

#include <cstdint>

#include "platform/core/IRandomRange.h"

namespace platform {

// The default random range: a small deterministic generator, so one seed gives the same draws on
// every machine (the standard distributions differ between libraries).
class RandomRange final : public IRandomRange {
 public:
  // Seeded from the clock and the system's entropy source.
  RandomRange();
  explicit RandomRange(std::uint64_t seed) : state_(seed) {}

  int Range(int min, int maxExclusive) override;
  float Range(float min, float maxInclusive) override;

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace platform
