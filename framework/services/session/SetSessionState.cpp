/*
 * Hands the stored state to the running session's controller and reports the outcome to the state
 * machine before Enter returns.
 */
#include "framework/services/session/SetSessionState.h"

#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/statemachine/AppError.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void SetSessionState::Enter(const StackStateMachinePtr& stateMachine) {
  const auto session = RunningSession::Controller();
  if (!session) {
    stateMachine->StateFailed(*this, AppError::Message("No running session to set the state of"));
    return;
  }
  session->SetSessionState(sessionState);
  // Also reached when the session already held the state, since the setter then simply returns.
  stateMachine->StateCompleted(*this);
}

}  // namespace core
