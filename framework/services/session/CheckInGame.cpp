/*
 * Tests whether a game is being played and turns the answer into completion or failure of the
 * state within one Enter call.
 */
#include "framework/services/session/CheckInGame.h"

#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

bool CheckInGame::Check() {
  // Asked first, so the controller source is not called while no session is active; a null
  // controller also counts as not in game.
  if (!RunningSession::IsCycleActive()) return false;
  const auto session = RunningSession::Controller();
  return session && session->GetSessionState() == SessionState::InGame;
}

void CheckInGame::Enter(const StackStateMachinePtr& stateMachine) {
  if (Check())
    stateMachine->StateCompleted(*this);
  else
    stateMachine->StateFailed(*this);
}

}  // namespace core
