#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Switches the scene's input controller back to regular input. Completes.
class EnableInputState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
