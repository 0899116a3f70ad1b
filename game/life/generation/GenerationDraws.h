#pragma once

#include <cstdint>

namespace project {

// The draws of generation steps, both ends included, on the engine's shared range.
class GenerationDraws {
 public:
  // a when b is not above a.
  static std::int32_t IntInclusive(std::int32_t a, std::int32_t b);
  static float FloatInclusive(float a, float b);
};

}  // namespace project
