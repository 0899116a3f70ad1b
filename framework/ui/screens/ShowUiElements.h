#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "framework/ui/elements/UiContext.h"
#include "framework/ui/elements/UiElementType.h"

namespace core {

// A step of a flow: shows the screens of the type with the context, plainly (OpenOrClose).
class ShowUiElements final : public InstantState {
 public:
  explicit ShowUiElements(UiElementType elementType, UiContext context = {})
      : elementType(elementType), context(std::move(context)) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  UiElementType elementType;
  UiContext context;
};

}  // namespace core
