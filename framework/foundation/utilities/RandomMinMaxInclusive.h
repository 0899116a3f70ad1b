#pragma once

#include <cstdint>
#include <vector>

namespace core {

// Draws distinct whole numbers from min to max, both included, on the engine's whole-number range,
// until every value has been drawn. Remembers its draws for its whole life; make a new one for a
// new series.
class RandomMinMaxInclusive {
 public:
  // Raises ArgumentOutOfRangeException when max is below min, or is the largest int32 (the range's
  // exclusive bound max + 1 would not exist).
  RandomMinMaxInclusive(std::int32_t min, std::int32_t max);

  // A value not drawn before, and true; -1 and false once every value has been drawn.
  bool RollNewRandom(std::int32_t& number);

  const std::vector<std::int32_t>& PreviousGenerated() const { return previousGenerated; }

 private:
  std::int32_t min;
  std::int32_t max;
  std::vector<std::int32_t> previousGenerated;
};

}  // namespace core
