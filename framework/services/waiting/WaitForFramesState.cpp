/*
 * Waits on a platform frame delay that is left to run out, with a flag shared between its callback
 * and the early endings. Whichever side comes first reports to the machine.
 */
#include "framework/services/waiting/WaitForFramesState.h"

#include <memory>

#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/tasks/Tasks.h"

namespace core {

void WaitForFramesState::PerformState(const StackStateMachinePtr& stateMachine) {
  // The delay holds the run: a flow nobody else keeps still finishes.
  auto self = std::static_pointer_cast<WaitForFramesState>(shared_from_this());
  platform::Tasks::DelayFrames(framesCount).OnCompleted([self, stateMachine] {
    // Interrupted at frame 3 of 10, the state has reported by then, and the callback at frame 10
    // does nothing.
    if (!self->interrupted) stateMachine->StateCompleted(*self);
  });
}

void WaitForFramesState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateCompleted(*this);
}

void WaitForFramesState::Cancel(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateFailed(*this);
}

void WaitForFramesState::CompleteOnStart(const StackStateMachinePtr& stateMachine) {
  interrupted = true;
  stateMachine->StateCompleted(*this);
}

}  // namespace core
