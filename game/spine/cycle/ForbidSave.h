#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Saving forbidden (the game cycle's flag), then completes; a new game, a load and an exit start with it.
class ForbidSave final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
  std::string ToString() const override { return "ForbidSave"; }
};

}  // namespace project
