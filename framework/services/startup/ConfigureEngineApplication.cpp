/*
 * Applies three engine-wide settings and completes within the same call, so the states that run
 * next already work under them.
 */
#include "framework/services/startup/ConfigureEngineApplication.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/engine/application/EngineSettings.h"

namespace core {

void ConfigureEngineApplication::Enter(const StackStateMachinePtr& stateMachine) {
  platform::EngineSettings::SetAssertionsRaise(true);
  platform::EngineSettings::SetVSyncCount(0);
  platform::EngineSettings::SetTargetFrameRate(TargetFrameRate);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
