#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Deletes the listed autosave's file; with no autosave it only completes.
class DeleteAutoSaveState final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
};

}  // namespace project
