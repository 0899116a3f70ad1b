/*
 * Replaces the step with a WaitState of realSeconds; the true passed along selects real time over
 * game time.
 */
#include "framework/services/scenarios/steps/WaitInRealTimeScenarioStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/waiting/WaitState.h"

namespace core {

void WaitInRealTimeScenarioStep::Enter(const StackStateMachinePtr& stateMachine) {
  stateMachine->ReplaceState(std::make_shared<WaitState>(realSeconds, true));
}

}  // namespace core
