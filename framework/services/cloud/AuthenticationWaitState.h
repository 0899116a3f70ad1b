#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace core {

// Completes when a controller's first sign-in attempt has ended: at once when it already has, else
// at the first true value. Without a controller there is nothing to wait for, and it completes.
// The wait holds the machine; the controller's flag holds the wait, so a dropped controller frees it.
class AuthenticationWaitState : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) final;

 protected:
  // The controller's AnyAuthenticationCompleted; nothing without a controller.
  virtual const platform::ReactiveProperty<bool>* Completed() const = 0;

 private:
  platform::Disposable subscription;
};

}  // namespace core
