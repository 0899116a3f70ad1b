#include "game/spine/saves/CreateManualSaveState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/Game.h"
#include "game/spine/saves/CreateSaveState.h"

namespace project {

void CreateManualSaveState::Enter(const core::StackStateMachinePtr& stateMachine) {
  // The check comes before CreateOnNewEntity, so a refused save leaves no unused meta entity in
  // the AppTemp dimension.
  if (!Game::GameState()) return stateMachine->StateFailed(*this, core::AppError::InEditorOnly());
  // The empty name makes CreateSaveState use SaveName; no cloud copy is made.
  stateMachine->ReplaceState(std::make_shared<CreateSaveState>(SaveController::CreateOnNewEntity(), "", false, false));
}

}  // namespace project
