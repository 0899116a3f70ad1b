#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "platform/gameservices/SignInInteractivity.h"

namespace core {

// Starts a sign-in of the application's Android controller and completes at once, not waiting for it.
class AndroidPGSSignIn final : public InstantState {
 public:
  explicit AndroidPGSSignIn(platform::SignInInteractivity mode) : mode(mode) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

  platform::SignInInteractivity mode;
};

}  // namespace core
