/*
 * Routes interruptions to the hooks of a longer-running state. Enter decides from the context
 * stored on the machine's entity, HandleMessage from the message it is given, and both end in a
 * hook or a log line. The hooks, not this class, report completion or failure to the machine.
 */
#include "framework/services/statemachine/InterruptibleState.h"

#include <string>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/statemachine/PauseState.h"
#include "framework/services/statemachine/StateLogTexts.h"
#include "platform/core/Log.h"

namespace core {

void InterruptibleState::Enter(const StackStateMachinePtr& machine) {
  // Stored before any hook runs, so that StateMachine() already works inside them.
  stateMachine = machine;
  const EntityPtr& entity = machine->GetEntity();
  const auto interruption = entity ? entity->Get<InterruptionComponent>() : nullptr;
  // The view borrows the component's string, so the pointer above must outlive it.
  const std::string_view context = interruption ? std::string_view(interruption->interruptionContext) : std::string_view();
  if (!interruption || context == InterruptionComponent::Resume) {
    PerformState(machine);
  } else if (context == InterruptionComponent::CompleteImmediately) {
    CompleteOnStart(machine);
  } else if (context == InterruptionComponent::Cancel) {
    Cancel(machine);
  } else {
    // A stored "Pause" also ends here, so the state does no work until a message arrives.
    platform::Log::Error(fmt::format("Входим в прерываемый в стейт [{}] с контекстом прерывания ", ToString()) + "[" +
                         std::string(context) + "], нет обработчика");
  }
}

void InterruptibleState::HandleMessage(const StackStateMachinePtr& machine, std::string_view context) {
  if (context == InterruptionComponent::CompleteImmediately) {
    // The work has already begun, so this differs from CompleteOnStart, which Enter calls before
    // any work is done.
    InterruptAndComplete(machine);
  } else if (context == InterruptionComponent::Cancel) {
    Cancel(machine);
  } else if (context == InterruptionComponent::Pause) {
    Pause(machine);
  } else if (context == InterruptionComponent::Resume) {
    Resume(machine);
  } else {
    platform::Log::Error(StateLogTexts::UnhandledMessage(*this, *machine, context));
  }
}

void InterruptibleState::Pause(const StackStateMachinePtr& machine) { machine->SetNextState(std::make_shared<PauseState>()); }

void InterruptibleState::Resume(const StackStateMachinePtr&) {
  // A state that overrides Pause to suspend itself must override this too, or it would stay
  // suspended.
  platform::Log::Error(fmt::format("[{}] – не реализовано снятие с паузы", ToString()));
}

}  // namespace core
