#pragma once

#include <cmath>

namespace core {

// Orders two floats the way the comparers of this folder promise: NaN before every number and equal
// to itself; otherwise by value. Answers -1, 0 or 1.
inline int CompareFloats(float a, float b) {
  if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
  if (std::isnan(b)) return 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace core
