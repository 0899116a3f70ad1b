#include "game/spine/Game.h"

namespace project {

namespace {

std::shared_ptr<core::GameState>& Current() {
  static std::shared_ptr<core::GameState> gameState;
  return gameState;
}

}  // namespace

std::shared_ptr<core::GameState> Game::GameState() { return Current(); }

void Game::SetGameState(std::shared_ptr<core::GameState> gameState) { Current() = std::move(gameState); }

}  // namespace project
