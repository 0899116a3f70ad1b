#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Saving allowed again (the game cycle's flag), then completes.
class AllowSave final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
  std::string ToString() const override { return "AllowSave"; }
};

}  // namespace project
