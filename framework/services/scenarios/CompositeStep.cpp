/*
 * Splices a chapter into the running machine: the filled slots are copied in list order and passed
 * to ReplaceState, and empty slots are left out.
 */
#include "framework/services/scenarios/CompositeStep.h"

#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void CompositeStep::Enter(const StackStateMachinePtr& stateMachine) {
  std::vector<StackStatePtr> copies;
  for (const auto& slot : steps)
    if (slot) copies.push_back(slot.Get()->Copy());
  stateMachine->ReplaceState(std::move(copies));
}

}  // namespace core
