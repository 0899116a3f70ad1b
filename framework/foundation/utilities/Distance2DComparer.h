/*
 * Compares squared lengths, which rank vectors as their lengths would without a square root;
 * different vectors of equal length compare as 0.
 */
#pragma once

#include "framework/foundation/utilities/FloatComparison.h"
#include "platform/engine/math/Vector2.h"

namespace core {

// Orders 2-component vectors by length.
class Distance2DComparer {
 public:
  virtual ~Distance2DComparer() = default;
  virtual int Compare(platform::Vector2 x, platform::Vector2 y) const {
    return CompareFloats(x.SqrMagnitude(), y.SqrMagnitude());
  }
};

}  // namespace core
