#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Completes while the player is in a running game, else fails its machine without an error.
class CheckInGame final : public InstantState {
 public:
  // The game cycle has a session active, a session controller runs and its state is InGame.
  static bool Check();

  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
