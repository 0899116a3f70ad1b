#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Writes the autosave: over the listed one, or as a new save when there is none.
class CreateAutoSaveState final : public core::InstantState {
 public:
  CreateAutoSaveState(bool createCloudSave, bool ignoreCloudInterval)
      : createCloudSave(createCloudSave), ignoreCloudInterval(ignoreCloudInterval) {}

  void Enter(const core::StackStateMachinePtr& stateMachine) override;

 private:
  bool createCloudSave;
  bool ignoreCloudInterval;
};

}  // namespace project
