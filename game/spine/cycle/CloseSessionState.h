#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace project {

// Closes the running game, if there is one: the screens hidden behind the loading screen, two frames
// later every controller of the session disabled (GameTemp first, the stat modifiers of Game before
// the rest of it), the world-space effects released and the registry emptied. Without a game state it
// completes at once.
class CloseSessionState final : public core::InstantState {
 public:
  void Enter(const core::StackStateMachinePtr& stateMachine) override;
  std::string ToString() const override { return "CloseSessionState"; }
};

}  // namespace project
