/*
 * Returns the current input controller to regular input and completes in the same call; without a
 * controller it just completes.
 */
#include "framework/services/scenarios/steps/EnableInputState.h"

#include "framework/services/input/InputController.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void EnableInputState::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto input = InputController::Current()) input->SwitchToRegular();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
