/*
 * Adds the object to the current input controller's allowed ones and completes in the same call,
 * also when there is no controller.
 */
#include "framework/services/scenarios/steps/AddAllowedSceneObjectForInput.h"

#include "framework/services/input/InputController.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void AddAllowedSceneObjectForInput::Enter(const StackStateMachinePtr& stateMachine) {
  const auto object = allowed.Get();
  const auto input = InputController::Current();
  if (object && input) input->AddAllowed(object);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
