/*
 * Hides through the current manager and completes within Enter; with no manager, Current throws
 * and completion isn't reported.
 */
#include "framework/ui/screens/HideUiState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/ui/screens/UiManager.h"

namespace core {

void HideUiState::Enter(const StackStateMachinePtr& stateMachine) {
  UiManager::Current().HideUiElements(uiElementType, TransitionMode::OpenOrClose);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
