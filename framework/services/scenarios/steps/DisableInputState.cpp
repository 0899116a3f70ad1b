/*
 * Restricts the current input controller and completes in the same call; without a controller it
 * completes and changes nothing.
 */
#include "framework/services/scenarios/steps/DisableInputState.h"

#include "framework/services/input/InputController.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void DisableInputState::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto input = InputController::Current()) input->SwitchToRestricted();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
