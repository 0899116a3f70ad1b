/*
 * Divides a value by its bound: 150 of 100 gives 1, -5 gives 0.
 */
#include "game/screens/hero/BarFill.h"

#include <algorithm>
#include <cmath>

namespace project {

float BarFill(float value, float bound) {
  if (bound == 0) return 0;
  const float ratio = value / bound;
  // std::clamp would pass a NaN through unchanged.
  if (std::isnan(ratio)) return 0;
  return std::clamp(ratio, 0.0f, 1.0f);
}

}  // namespace project
