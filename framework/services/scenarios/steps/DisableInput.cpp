/*
 * Puts a new DisableInputState in this step's place; that state makes the switch and reports
 * completion.
 */
#include "framework/services/scenarios/steps/DisableInput.h"

#include "framework/services/scenarios/steps/DisableInputState.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void DisableInput::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(std::make_shared<DisableInputState>()); }

}  // namespace core
