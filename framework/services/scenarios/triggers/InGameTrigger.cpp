/*
 * Passes the running session's first in-game state on as the trigger. Enable drops an earlier
 * subscription first, so enabling twice does not leave two behind; without a running session it
 * subscribes to nothing and the trigger stays silent.
 */
#include "framework/services/scenarios/triggers/InGameTrigger.h"

#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"

namespace core {

void InGameTrigger::Enable(const EntityPtr&) {
  Cancel();
  const auto session = RunningSession::Controller();
  if (!session) return;
  const std::weak_ptr<InGameTrigger> weakSelf = std::static_pointer_cast<InGameTrigger>(shared_from_this());
  sub = session->OnSessionState(SessionState::InGame, true).Take(1).Subscribe([weakSelf](const Changed<SessionStateComponent>&) {
    if (const auto trigger = weakSelf.lock()) trigger->InvokeOnTrigger();
  });
}

void InGameTrigger::Cancel() {
  if (sub) sub->Dispose();
  sub.reset();
}

}  // namespace core
