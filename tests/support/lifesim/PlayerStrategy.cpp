/*
 * Gives each player strategy its printed name and one fixed order to list them in; a new strategy
 * has to be entered in both functions by hand.
 */
#include "tests/support/lifesim/PlayerStrategy.h"

namespace project::lifesim {

std::string_view StrategyName(PlayerStrategy strategy) {
  switch (strategy) {
    case PlayerStrategy::Random: return "random";
    case PlayerStrategy::First: return "first";
    case PlayerStrategy::Careful: return "careful";
    case PlayerStrategy::Reckless: return "reckless";
    case PlayerStrategy::Light: return "light";
    case PlayerStrategy::Darkness: return "darkness";
  }
  // Reached only by a value outside the enumerators above, such as one cast from an integer.
  return "?";
}

const std::vector<PlayerStrategy>& AllStrategies() {
  static const std::vector<PlayerStrategy> all = {PlayerStrategy::Random,   PlayerStrategy::First, PlayerStrategy::Careful,
                                                  PlayerStrategy::Reckless, PlayerStrategy::Light, PlayerStrategy::Darkness};
  return all;
}

}  // namespace project::lifesim
