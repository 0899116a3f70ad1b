/*
 * Enter hands the showing to a ShowUiElements state.
 */
#include "framework/ui/scenarios/ShowUiStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/screens/ShowUiElements.h"

namespace core {

void ShowUiStep::Enter(const StackStateMachinePtr& stateMachine) {
  // With addContext set, 0 is still passed as a number; without it, context is ignored.
  stateMachine->ReplaceState(std::make_shared<ShowUiElements>(uiElementType, addContext ? UiContext(context) : UiContext()));
}

}  // namespace core
