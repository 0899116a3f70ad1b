#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Moves the server-time controller's mark to now, so the approximate server time restarts from the
// login timestamp; then completes.
class UpdateServerTimestamp final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
