/*
 * Waits on a platform delay that is left to run out: each early ending sets a flag, which the
 * delay's callback reads before it reports. PerformState starts the delay; the other overrides
 * report to the machine themselves.
 */
#include "framework/services/waiting/AwaitState.h"

#include <memory>

#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/tasks/Tasks.h"

namespace core {

void AwaitState::PerformState(const StackStateMachinePtr& stateMachine) {
  // The delay holds the run: a flow nobody else keeps still finishes.
  auto self = std::static_pointer_cast<AwaitState>(shared_from_this());
  platform::Tasks::Delay(seconds).OnCompleted([self, stateMachine] {
    if (!self->interrupted) stateMachine->StateCompleted(*self);
  });
}

// The flag is set before the machine is told, so whatever the machine runs next finds this wait
// already ended.
void AwaitState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateCompleted(*this);
}

void AwaitState::Cancel(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateFailed(*this);
}

void AwaitState::CompleteOnStart(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateCompleted(*this);
}

}  // namespace core
