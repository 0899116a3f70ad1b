/*
 * Holds a flow by marking the machine's entity as paused and then not reporting back. A later
 * message ends the wait: "Resume" and "CompleteImmediately" complete the state, "Cancel" fails it.
 */
#include "framework/services/statemachine/PauseState.h"

#include <memory>
#include <string>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InterruptionComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

namespace {

void MarkEntity(const StackStateMachinePtr& stateMachine, std::string_view context) {
  const EntityPtr& entity = stateMachine->GetEntity();
  auto interruption = std::make_shared<InterruptionComponent>(std::string(context));
  // The component is stored before the change is published, so a listener that reads the entity
  // finds the new context.
  entity->AddOrReplace(interruption);
  // A bare entity (a machine's own, in no dimension) has no hub, so nobody can be listening.
  if (entity->GetDimensionName() != DimensionName::None) EcsReactiveExtensions::PublishChanged(interruption, *entity);
}

}  // namespace

void PauseState::PerformState(const StackStateMachinePtr& stateMachine) {
  // Returning without StateCompleted is what keeps the flow waiting here.
  MarkEntity(stateMachine, InterruptionComponent::Pause);
}

void PauseState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

// Fails without an error, so the machine's HasError stays false.
void PauseState::Cancel(const StackStateMachinePtr& stateMachine) { stateMachine->StateFailed(*this); }

void PauseState::CompleteOnStart(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

// Already paused; the inherited version would queue another PauseState behind this one.
void PauseState::Pause(const StackStateMachinePtr&) {}

void PauseState::Resume(const StackStateMachinePtr& stateMachine) {
  // The mark must change before completion: an InterruptibleState entered next reads it, and with
  // "Pause" still stored it would log an error instead of performing.
  MarkEntity(stateMachine, InterruptionComponent::Resume);
  stateMachine->StateCompleted(*this);
}

}  // namespace core
