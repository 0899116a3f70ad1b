/*
 * Waits by creating a scene object whose WaitForClickBehaviour calls back on a press. Each way out
 * destroys that object first and then reports to the machine: a press, an interruption and
 * completion on start report completion, a cancel reports failure.
 */
#include "framework/services/scenarios/steps/WaitForAnyClickState.h"

#include "framework/services/scenarios/steps/WaitForClickBehaviour.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void WaitForAnyClickState::PerformState(const StackStateMachinePtr& stateMachine) {
  // Removes the watcher of an earlier run, which would otherwise go on listening beside the new
  // one.
  DestroyWatcher();
  const auto object = platform::SceneObject::Create("WaitForClickBehaviour");
  waitForClick = object;
  // The watcher keeps this state and its machine alive until the press.
  const auto self = std::static_pointer_cast<WaitForAnyClickState>(shared_from_this());
  const std::weak_ptr<IStackStateMachine> weakMachine = stateMachine;
  object->AddComponent<WaitForClickBehaviour>()->onClick = [self, weakMachine] {
    // Goes first, so that a later press cannot complete the state again.
    self->DestroyWatcher();
    if (const auto machine = weakMachine.lock()) machine->StateCompleted(*self);
  };
}

void WaitForAnyClickState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  DestroyWatcher();
  stateMachine->StateCompleted(*this);
}

void WaitForAnyClickState::CompleteOnStart(const StackStateMachinePtr& stateMachine) {
  DestroyWatcher();
  stateMachine->StateCompleted(*this);
}

void WaitForAnyClickState::Cancel(const StackStateMachinePtr& stateMachine) {
  DestroyWatcher();
  stateMachine->StateFailed(*this);
}

// Emptying the handle lets a repeated call find nothing to destroy.
void WaitForAnyClickState::DestroyWatcher() {
  if (const auto object = waitForClick.Get()) object->Destroy();
  waitForClick = {};
}

}  // namespace core
