#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/RandomRange.h"
#include "tests/support/lifesim/PlayerStrategy.h"

namespace project::lifesim {

class LifeGame;

// The player's own draws, apart from the game's: the same seed makes the same player.
class Choices {
 public:
  explicit Choices(std::uint64_t seed) : random(seed) {}
  // A whole number in [0, count); 0 for an empty choice.
  int Pick(int count) { return count <= 0 ? 0 : random.Range(0, count); }
  bool Chance(float probability) { return random.Range(0.0f, 1.0f) < probability; }

 private:
  platform::RandomRange random;
};

// One thing the player can do in a year, as a screen does it. It answers whether it did anything.
// movesReservesOnly: it only moves money and action points between the hero's pool and reserves.
struct PlayerStep {
  std::string name;
  std::function<bool(LifeGame&, Choices&)> play;
  bool movesReservesOnly = false;
};

// The steps of the mechanics in the game, and the two every year has.
class PlayerSteps {
 public:
  // Every optional step: households, jobs, interactions, shops, curses.
  static const std::vector<PlayerStep>& All();
  // The current event finished with an acceptable outcome chosen by the strategy, or with none when it
  // has none.
  static bool AnswerCurrentEvent(LifeGame& game, Choices& choices, PlayerStrategy strategy = PlayerStrategy::Random);
  // The end of the year, as the summary screen asks for it.
  static bool EndTurn(LifeGame& game, Choices& choices);
};

}  // namespace project::lifesim
