#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Completes at once.
class EmptyState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
