/*
 * Lets one trigger serve two roles. Watched by a scenario, it has listeners and no machine;
 * entered as a step, it remembers the machine and reports completion or failure to it.
 * InvokeOnTrigger handles both, and forgetting the machine before reporting keeps an entry from
 * being reported twice.
 */
#include "framework/services/scenarios/ScenarioTrigger.h"

#include <algorithm>

#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void ScenarioTrigger::Enter(const StackStateMachinePtr& stateMachine) {
  // Stored before Enable, since a trigger that fires inside it needs the machine to complete the
  // state.
  stackStateMachine = stateMachine;
  Enable(stateMachine->GetEntity());
}

void ScenarioTrigger::HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) {
  if (context != InterruptionComponent::CompleteImmediately && context != InterruptionComponent::Cancel) {
    ScenarioStep::HandleMessage(stateMachine, context);
    return;
  }
  // Watching stops and the machine and listeners are forgotten before the failure is reported, so
  // a later firing can neither complete the state nor reach a listener.
  Cancel();
  stackStateMachine.reset();
  onTrigger.clear();
  stateMachine->StateFailed(*this);
}

ScenarioTrigger::ListenerId ScenarioTrigger::AddOnTrigger(std::function<void()> listener) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  const ListenerId id = nextListenerId++;
  onTrigger.emplace_back(id, std::move(listener));
  return id;
}

void ScenarioTrigger::RemoveOnTrigger(ListenerId id) {
  std::erase_if(onTrigger, [id](const auto& entry) { return entry.first == id; });
}

void ScenarioTrigger::InvokeOnTrigger() {
  // Held for the call: the machine's report may drop the last reference to this trigger.
  const auto self = shared_from_this();
  // Empty when the trigger was enabled directly by a scenario, or when the machine is gone; then
  // only the listeners are told.
  if (const auto machine = stackStateMachine.lock()) {
    stackStateMachine.reset();
    machine->StateCompleted(*this);
  }
  // A copy: a listener may remove itself.
  const auto listeners = onTrigger;
  for (const auto& [id, listener] : listeners) listener();
}

}  // namespace core
