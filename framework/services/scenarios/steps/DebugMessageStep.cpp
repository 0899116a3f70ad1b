/*
 * Logs the message and completes in the same call, so the scenario goes on without a wait.
 */
#include "framework/services/scenarios/steps/DebugMessageStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void DebugMessageStep::Enter(const StackStateMachinePtr& stateMachine) {
  platform::Log::Info(message);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
