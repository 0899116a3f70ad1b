/*
 * Shows through the current manager and completes within Enter, even when the manager ignores the
 * request.
 */
#include "framework/ui/screens/ShowUiElements.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/screens/UiManager.h"

namespace core {

void ShowUiElements::Enter(const StackStateMachinePtr& stateMachine) {
  UiManager::Current().ShowUiElements(elementType, context, TransitionMode::OpenOrClose);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
