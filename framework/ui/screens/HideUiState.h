#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "framework/ui/elements/UiElementType.h"

namespace core {

// A step of a flow: hides the showing screens of the type, plainly (OpenOrClose).
class HideUiState final : public InstantState {
 public:
  explicit HideUiState(UiElementType uiElementType) : uiElementType(uiElementType) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  UiElementType uiElementType;
};

}  // namespace core
