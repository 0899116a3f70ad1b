/*
 * Finds the tagged input object on entry and replaces this state with the states that wait for the
 * interaction.
 */
#include "framework/services/scenarios/steps/InteractWithObjectState.h"

#include "framework/services/input/InputController.h"
#include "framework/services/input/InputObject.h"
#include "framework/services/scenarios/steps/AddAllowedSceneObjectForInput.h"
#include "framework/services/scenarios/steps/DisableInputState.h"
#include "framework/services/scenarios/steps/RemoveAllowedSceneObjectForInput.h"
#include "framework/services/statemachine/AppError.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/waiting/WaitForFramesState.h"

namespace core {

void InteractWithObjectState::Enter(const StackStateMachinePtr& stateMachine) {
  const auto input = InputController::Current();
  const auto inputObject = input ? input->GetInputObject(inputObjectTag) : nullptr;
  // A missing input controller ends here too, with the same error as an unknown tag.
  if (!inputObject) {
    stateMachine->StateFailed(*this, AppError::Create(AppErrors::Unknown, inputObjectTag + " – нет такого объекта для взаимодействия"));
    return;
  }
  if (!restrictOtherInteractions) {
    stateMachine->ReplaceState(inputObject->AsState());
    return;
  }
  const auto object = inputObject->GetSceneObject();
  // The order counts: the object is allowed before its own state starts waiting, and is taken off
  // again one frame after that state has completed. Both steps get the same scene object, so the
  // removal matches the addition.
  stateMachine->ReplaceState(std::vector<StackStatePtr>{
      std::make_shared<DisableInputState>(), std::make_shared<AddAllowedSceneObjectForInput>(object), inputObject->AsState(),
      std::make_shared<WaitForFramesState>(1), std::make_shared<RemoveAllowedSceneObjectForInput>(object)});
}

}  // namespace core
