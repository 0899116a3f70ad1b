#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Makes the one "TimeCounter" object, kept across scene loads, to which each game's time system
// attaches; then completes.
class CreateTimeCounter final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
