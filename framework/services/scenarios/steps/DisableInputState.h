#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Switches the scene's input controller to restricted input (only allowed objects take pointer events). Completes.
class DisableInputState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
