#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "framework/ui/elements/UiElementType.h"

namespace core {

// A step of a flow that goes on once the first showing screen of the type is next hidden (or shown
// again); at once when none of the type is showing.
class WaitTillUiHiddenState final : public InstantState {
 public:
  explicit WaitTillUiHiddenState(UiElementType uiElementType) : uiElementType(uiElementType) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  UiElementType uiElementType;
};

}  // namespace core
