#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace project {

// The one roll of a chance: a uniform draw from the engine's shared source, a success when it is at
// most the chance (a chance of 1 or more always succeeds).
class ChanceRoll {
 public:
  static bool Succeeds(float chance);
  // The rule of the data for a chance: within 0 to 1 (a problem named after the field otherwise).
  static void CheckChance(std::string_view field, float chance, std::vector<std::string>& problems);
};

}  // namespace project
