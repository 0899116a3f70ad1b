#pragma once

#include <memory>

#include "framework/services/statemachine/InterruptibleState.h"
#include "framework/services/time/IUpdatable.h"

namespace core {

// Waits seconds of the running game's time (of real time with ignoreTimeStop) on the time system.
// While game time is paused a game-time wait does not advance.
class WaitState final : public InterruptibleState, public IUpdatable {
 public:
  WaitState(float time, bool ignoreTimeStop) : time(time), ignoreTimeStop(ignoreTimeStop) {}
  // Game time.
  explicit WaitState(int milliseconds) : time(static_cast<float>(milliseconds) * 0.001f), ignoreTimeStop(false) {}

  // Counts the delta down; at 0 or below it leaves the time system and completes.
  void OnUpdate(float gameDeltaTime) override;

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  class Registration;
  void Unregister();

  float time;
  bool ignoreTimeStop;
  // What the time system holds while the wait runs; it keeps the machine and this state alive.
  std::weak_ptr<IUpdatable> registration;
};

}  // namespace core
