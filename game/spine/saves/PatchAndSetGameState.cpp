/*
 * Patches the loaded game state in place and only then makes it the running one, so the game never
 * runs on unpatched data. Without an asset system or a config it is set unchanged.
 */
#include "game/spine/saves/PatchAndSetGameState.h"

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/Game.h"
#include "game/spine/saves/PatchesConfig.h"

namespace project {

void PatchAndSetGameState::Enter(const core::StackStateMachinePtr& stateMachine) {
  if (core::AssetSystem::Instance())
    if (const auto config = core::AssetSystem::GetObject<PatchesConfig>()) config->PatchGameState(*gameState, *saveMeta);
  Game::SetGameState(gameState);
  stateMachine->StateCompleted(*this);
}

}  // namespace project
