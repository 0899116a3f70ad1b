#pragma once

#include "framework/services/statemachine/InterruptibleState.h"

namespace core {

// Completes the given number of frames after it was entered. An interruption ends it at once; the
// delay then runs out and finds it interrupted, so it never reports twice.
class WaitForFramesState final : public InterruptibleState {
 public:
  explicit WaitForFramesState(int framesCount) : framesCount(framesCount) {}

  int FramesCount() const { return framesCount; }
  // Kept for the record's shape; the delay counts the frames, so it stays 0.
  int FramesPassed() const { return framesPassed; }

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  int framesCount;
  int framesPassed = 0;
  bool interrupted = false;
};

}  // namespace core
