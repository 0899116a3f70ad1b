#pragma once

namespace project {

// The one roll of a chance: a uniform draw from the engine's shared source, a success when it is at
// most the chance (a chance of 1 or more always succeeds).
class ChanceRoll {
 public:
  static bool Succeeds(float chance);
};

}  // namespace project
