/*
 * Runs one wait on a stack state machine: AsState() gives the machine a state to push, that state
 * calls Enter(), and the derived class's OnEnter() starts its wait. Complete() or Fail() ends it,
 * and the weak stateMachine handle doubles as the "entered" flag.
 */
#include "framework/services/input/InputObject.h"

#include "framework/entities/core/InterruptionComponent.h"
#include "framework/services/input/InputController.h"
#include "framework/services/input/InputObjectState.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

StackStatePtr InputObject::AsState() {
  // Made on first use because shared_from_this() needs a shared_ptr that already owns the object,
  // which a constructor lacks.
  if (!state) state = std::make_shared<InputObjectState>(std::static_pointer_cast<InputObject>(shared_from_this()));
  return state;
}

void InputObject::Enter(const StackStateMachinePtr& machine) {
  AsState();
  // Set before OnEnter(), so a kind whose condition already holds can complete from inside it.
  stateMachine = machine;
  OnEnter();
}

void InputObject::HandleMessage(std::string_view context) {
  if (context == InterruptionComponent::CompleteImmediately || context == InterruptionComponent::Cancel) Fail();
}

void InputObject::Complete() {
  const auto machine = stateMachine.lock();
  // A second Complete() or Fail() ends here, so one entry is reported once.
  if (!machine) return;
  Purge();
  stateMachine.reset();
  machine->StateCompleted(*AsState());
}

void InputObject::Fail() {
  const auto machine = stateMachine.lock();
  if (!machine) return;
  Purge();
  stateMachine.reset();
  machine->StateFailed(*AsState());
}

void InputObject::VisitJsonFields(platform::JsonFieldVisitor& visitor) { visitor.Field("inputObjectTag", inputObjectTag); }

void InputObject::OnStarted() {
  if (const auto controller = InputController::Current())
    controller->AddInputObject(std::static_pointer_cast<InputObject>(shared_from_this()));
}

void InputObject::OnDestroyed() {
  if (const auto controller = InputController::Current()) controller->RemoveInputObject(*this);
}

}  // namespace core
