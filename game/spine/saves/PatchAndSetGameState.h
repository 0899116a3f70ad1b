#pragma once

#include <memory>

#include "framework/services/saves/GameState.h"
#include "framework/services/saves/ISaveMeta.h"
#include "framework/services/statemachine/InstantState.h"

namespace project {

// Applies the save patches newer than the save and makes the game state the running one.
class PatchAndSetGameState final : public core::InstantState {
 public:
  PatchAndSetGameState(std::shared_ptr<core::GameState> gameState, core::SaveMetaPtr saveMeta)
      : gameState(std::move(gameState)), saveMeta(std::move(saveMeta)) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  std::shared_ptr<core::GameState> gameState;
  core::SaveMetaPtr saveMeta;
};

}  // namespace project
