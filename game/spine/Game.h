#pragma once

#include <memory>

#include "framework/services/saves/GameState.h"

namespace project {

// The running game's registry. For now it holds the game state being played; the managers join it
// with the game cycle.
class Game {
 public:
  // Nothing while no game runs.
  static std::shared_ptr<core::GameState> GameState();
  static void SetGameState(std::shared_ptr<core::GameState> gameState);
};

}  // namespace project
