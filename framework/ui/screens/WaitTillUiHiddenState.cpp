/*
 * Enter either completes the step at once or replaces it with a wait on the found screen's purge
 * signal.
 */
#include "framework/ui/screens/WaitTillUiHiddenState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/waiting/WaitTillObservableState.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/screens/UiManager.h"

namespace core {

void WaitTillUiHiddenState::Enter(const StackStateMachinePtr& stateMachine) {
  const auto element = UiManager::Current().GetActiveUiElement(uiElementType);
  if (element && element->IsShowing()) {
    // The wait is bound to this one element, so another screen of the same type does not prolong
    // it.
    stateMachine->ReplaceState(std::make_shared<WaitTillObservableState<platform::Unit>>(
        ObservableTriggerExtensions::OnPurgeAsObservable(element.get())));
    return;
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace core
