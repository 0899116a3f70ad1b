#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Writes a new manual save named after its time and version; without a game it fails with 550.
class CreateManualSaveState final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
