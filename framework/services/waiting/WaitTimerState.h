#pragma once

#include <memory>

#include "framework/services/statemachine/InterruptibleState.h"
#include "framework/services/time/SimpleTimer.h"
#include "framework/services/waiting/ITimerSetCallbackReceiver.h"

namespace core {

// Waits for a timer of the running game's time system; an interruption cancels the timer, so no
// late completion arrives.
class WaitTimerState final : public InterruptibleState {
 public:
  WaitTimerState(float seconds, std::shared_ptr<ITimerSetCallbackReceiver> callbackReceiver = nullptr)
      : seconds(seconds), callbackReceiver(std::move(callbackReceiver)) {}

  // The timer of the running wait, while the time system keeps it.
  SimpleTimerPtr Timer() const { return timer.lock(); }

 protected:
  void PerformState(const StackStateMachinePtr& stateMachine) override;
  void InterruptAndComplete(const StackStateMachinePtr& stateMachine) override;
  void Cancel(const StackStateMachinePtr& stateMachine) override;
  void CompleteOnStart(const StackStateMachinePtr& stateMachine) override;

 private:
  void CancelTimer();

  float seconds;
  // Weak: the timer's callback holds this state, and the time system holds the timer.
  std::weak_ptr<SimpleTimer> timer;
  std::shared_ptr<ITimerSetCallbackReceiver> callbackReceiver;
};

}  // namespace core
