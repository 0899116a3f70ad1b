/*
 * Makes a new game's state current and fills it from the configuration entity, all within Enter,
 * then reports completion.
 */
#include "game/spine/startup/CreatingNewGameStateState.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/session/EntitiesComponent.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/Game.h"

namespace project {

void CreatingNewGameStateState::Enter(const core::StackStateMachinePtr& stateMachine) {
  const auto gameState = std::make_shared<core::GameState>();
  Game::SetGameState(gameState);
  core::Dimension::SetCurrent(gameState->General());
  // The new state is installed before this point, so the dimensions are looked up with it in
  // place. Without a configuration entity or component the game starts with no entities from here,
  // and an entry whose dimension is not found is skipped.
  if (const auto entities = newGameEntity ? newGameEntity->GetShared<core::EntitiesComponent>() : nullptr) {
    for (const core::EntityCreationInfo& info : entities->entityCreationInfos)
      if (const auto dimension = core::DimensionsUtility::GetDimension(info.dimensionName)) dimension->CreateEntity(info.config);
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace project
