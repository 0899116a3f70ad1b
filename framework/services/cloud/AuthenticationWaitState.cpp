/*
 * Ends a flow's wait on a sign-in flag: a subclass picks the flag through Completed(), and Enter
 * either completes or subscribes to it.
 */
#include "framework/services/cloud/AuthenticationWaitState.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void AuthenticationWaitState::Enter(const StackStateMachinePtr& stateMachine) {
  const platform::ReactiveProperty<bool>* completed = Completed();
  if (!completed || completed->Value()) return stateMachine->StateCompleted(*this);
  auto self = std::static_pointer_cast<AuthenticationWaitState>(shared_from_this());
  StackStateMachinePtr machine = stateMachine;
  subscription = completed->Subscribe([self, machine](const bool& value) {
    if (!value || !self->subscription) return;
    // Moved out first, so a repeated call finds subscription empty and StateCompleted runs once
    // per wait.
    const platform::Disposable ended = std::move(self->subscription);
    ended->Dispose();
    machine->StateCompleted(*self);
  });
}

}  // namespace core
