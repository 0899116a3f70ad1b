#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Rescans the saves folder when the list of saves exists, then completes.
class RefreshSavesState final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
