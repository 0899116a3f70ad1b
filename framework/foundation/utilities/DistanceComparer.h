/*
 * Ranks 3-component vectors by squared magnitude, sparing the square root; the result is negative
 * when x is the shorter one.
 */
#pragma once

#include "framework/foundation/utilities/FloatComparison.h"
#include "platform/engine/math/Vector3.h"

namespace core {

// Orders vectors by length.
class DistanceComparer {
 public:
  virtual ~DistanceComparer() = default;
  virtual int Compare(platform::Vector3 x, platform::Vector3 y) const {
    return CompareFloats(x.SqrMagnitude(), y.SqrMagnitude());
  }
};

}  // namespace core
