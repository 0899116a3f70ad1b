/*
 * Enter does no hiding itself: it passes a HideUiState for the configured type to the machine's
 * ReplaceState.
 */
#include "framework/ui/scenarios/HideUiStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/screens/HideUiState.h"

namespace core {

void HideUiStep::Enter(const StackStateMachinePtr& stateMachine) { stateMachine->ReplaceState(std::make_shared<HideUiState>(uiElementType)); }

}  // namespace core
