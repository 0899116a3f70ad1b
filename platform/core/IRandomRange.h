#pragma once

namespace platform {

// The one way the program draws random numbers. Whole-number draws exclude the upper bound;
// real-number draws include both bounds.
class IRandomRange {
 public:
  virtual ~IRandomRange() = default;
  // A number from min up to maxExclusive - 1; min itself when the range is empty (maxExclusive <= min).
  virtual int Range(int min, int maxExclusive) = 0;
  // A number from min to maxInclusive, both bounds possible.
  virtual float Range(float min, float maxInclusive) = 0;
};

}  // namespace platform
