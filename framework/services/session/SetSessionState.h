#pragma once

#include "framework/services/session/SessionState.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Sets the running session's state, then completes; the new-game and load flows end with InGame.
// Without a running session it fails (no error).
class SetSessionState final : public InstantState {
 public:
  explicit SetSessionState(SessionState sessionState) : sessionState(sessionState) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  SessionState sessionState;
};

}  // namespace core
