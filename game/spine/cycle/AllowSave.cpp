/*
 * Lifts the save ban through the controller App gives; without a controller the step still
 * completes, so the sequence goes on.
 */
#include "game/spine/cycle/AllowSave.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "game/spine/App.h"
#include "game/spine/cycle/IGameCycleController.h"

namespace project {

void AllowSave::Enter(const core::StackStateMachinePtr& stateMachine) {
  if (const auto cycle = App::GameCycleController()) cycle->AllowSave();
  stateMachine->StateCompleted(*this);
}

}  // namespace project
