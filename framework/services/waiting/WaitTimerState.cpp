/*
 * Waits on a timer of the time system, whose callback completes the state. The early endings
 * cancel that timer first and then report to the machine themselves.
 */
#include "framework/services/waiting/WaitTimerState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"

namespace core {

void WaitTimerState::PerformState(const StackStateMachinePtr& stateMachine) {
  auto self = std::static_pointer_cast<WaitTimerState>(shared_from_this());
  SimpleTimerPtr started =
      TimeSystemLookup::Require()->AddTimer(seconds, [self, stateMachine](const SimpleTimerPtr&) { stateMachine->StateCompleted(*self); });
  // Stored before the receiver is told, so Timer() already returns the timer if the receiver asks
  // for it.
  timer = started;
  if (callbackReceiver) callbackReceiver->OnTimerSet(started);
}

void WaitTimerState::CancelTimer() {
  // Once the timer has been released the weak pointer locks to nothing, and there is nothing to
  // cancel.
  if (const SimpleTimerPtr running = timer.lock()) running->Cancel();
}

void WaitTimerState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  CancelTimer();
  stateMachine->StateCompleted(*this);
}

void WaitTimerState::Cancel(const StackStateMachinePtr& stateMachine) {
  CancelTimer();
  stateMachine->StateFailed(*this);
}

void WaitTimerState::CompleteOnStart(const StackStateMachinePtr& stateMachine) {
  CancelTimer();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
