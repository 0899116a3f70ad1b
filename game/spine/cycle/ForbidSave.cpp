/*
 * Sets the save ban through the controller App gives; without a controller the step still
 * completes, so the sequence goes on.
 */
#include "game/spine/cycle/ForbidSave.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"

namespace project {

void ForbidSave::Enter(const core::StackStateMachinePtr& stateMachine) {
  if (const auto cycle = App::GameCycleController()) cycle->ForbidSave();
  stateMachine->StateCompleted(*this);
}

}  // namespace project
