/*
 * A flow step that does its work on entry and completes in the same call, even without a
 * server-time controller: that is logged and the flow goes on.
 */
#include "framework/services/time/UpdateServerTimestamp.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/time/ServerTimeController.h"
#include "platform/core/Log.h"

namespace core {

void UpdateServerTimestamp::Enter(const StackStateMachinePtr& stateMachine) {
  if (const auto controller = ServerTimeController::Instance())
    controller->UpdateLoginTimestampUpdateTime();
  else
    platform::Log::Error("No ServerTimeController in the loaded scenes");
  stateMachine->StateCompleted(*this);
}

}  // namespace core
