/*
 * Supplies the fallback for messages a step does not handle, which only logs and leaves the
 * machine untouched, and the label for a step.
 */
#include "framework/services/scenarios/ScenarioStep.h"

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void ScenarioStep::HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) {
  // A missing machine or entity is tolerated and prints as an empty string.
  const auto& entity = stateMachine ? stateMachine->GetEntity() : nullptr;
  platform::Log::Error(fmt::format("Шаг сценария {}, {} в стейт-машине {} получил сообщение ", kind, name,
                                   entity ? entity->ToString() : std::string()) +
                       "с контекстом " + std::string(context) + ", которое не может быть обработано");
}

// Kind "WaitTrigger" named "Soon" gives "WaitTrigger Soon"; without a name it gives "WaitTrigger".
std::string ScenarioStep::ToString() const { return name.empty() ? kind : kind + " " + name; }

}  // namespace core
