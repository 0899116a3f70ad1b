#pragma once

#include "framework/services/statemachine/InterruptibleState.h"

namespace core {

// Holds a sequence after a "Pause" message and marks the machine's entity "Pause", so that states
// entered meanwhile wait; "Resume" marks it "Resume" and lets the sequence go on.
class PauseState final : public InterruptibleState {
 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;
  void Pause(const StackStateMachinePtr& stateMachine) override;
  void Resume(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
