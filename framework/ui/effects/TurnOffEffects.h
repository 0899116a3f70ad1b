#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Releases every running world-space effect of the scene's effects manager (none: nothing) and
// completes; the sequence that closes a running game runs it.
class TurnOffEffects final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
