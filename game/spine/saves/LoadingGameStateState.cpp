/*
 * Starts reading the save and, from the callback, either fails with the reader's error or moves on
 * to PatchAndSetGameState.
 */
#include "game/spine/saves/LoadingGameStateState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/saves/PatchAndSetGameState.h"

namespace project {

void LoadingGameStateState::Enter(const core::StackStateMachinePtr& stateMachine) {
  if (!saveMeta) return stateMachine->StateFailed(*this);
  // The callback holds its own references to the state, the machine and the save, so they stay
  // alive if the answer comes after Enter has returned.
  auto self = shared_from_this();
  core::StackStateMachinePtr machine = stateMachine;
  core::SaveMetaPtr meta = saveMeta;
  saveMeta->ReadSaveData([self, machine, meta](std::shared_ptr<core::Entity>, std::shared_ptr<core::GameState> gameState,
                                               std::optional<core::AppError> error) {
    if (error) return machine->StateFailed(*self, std::move(error));
    machine->ReplaceState(std::make_shared<PatchAndSetGameState>(std::move(gameState), meta));
  });
}

}  // namespace project
