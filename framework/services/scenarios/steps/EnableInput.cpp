/*
 * Puts a new EnableInputState in this step's place; that state makes the switch and reports
 * completion.
 */
#include "framework/services/scenarios/steps/EnableInput.h"

#include "framework/services/scenarios/steps/EnableInputState.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void EnableInput::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(std::make_shared<EnableInputState>()); }

}  // namespace core
