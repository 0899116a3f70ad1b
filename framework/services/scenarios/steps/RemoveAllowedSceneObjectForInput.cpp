/*
 * Takes the object off the current input controller's allowed ones and completes in the same call,
 * also when there is no controller.
 */
#include "framework/services/scenarios/steps/RemoveAllowedSceneObjectForInput.h"

#include "framework/services/input/InputController.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void RemoveAllowedSceneObjectForInput::Enter(const StackStateMachinePtr& stateMachine) {
  const auto object = restricted.Get();
  const auto input = InputController::Current();
  if (object && input) input->RemoveAllowed(object);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
