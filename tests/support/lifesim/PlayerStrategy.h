#pragma once

#include <string_view>
#include <vector>

namespace project::lifesim {

// How a seeded player answers the events: at random, always the first acceptable outcome, the one best
// (careful) or worst (reckless) for the hero's health, the one that most raises light (or darkness)
// over the other. Ties are drawn at random. The yearly steps are the same for every player.
enum class PlayerStrategy { Random, First, Careful, Reckless, Light, Darkness };

std::string_view StrategyName(PlayerStrategy strategy);
const std::vector<PlayerStrategy>& AllStrategies();

}  // namespace project::lifesim
