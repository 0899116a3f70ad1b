#pragma once

#include "framework/services/statemachine/InterruptibleState.h"

namespace core {

// Completes once the given seconds of the engine's scaled time have passed. An interruption ends it
// at once; the delay then runs out and finds it interrupted, so it never reports twice.
class AwaitState final : public InterruptibleState {
 public:
  explicit AwaitState(float seconds) : seconds(seconds) {}

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  float seconds;
  bool interrupted = false;
};

}  // namespace core
