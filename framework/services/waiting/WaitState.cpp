/*
 * Counts a wait down on the time system's updates. PerformState registers a small object that
 * forwards each update here, and the countdown or an early ending removes it before the machine is
 * told.
 */
#include "framework/services/waiting/WaitState.h"

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"

namespace core {

// Holds the machine and the state strongly, so a wait nobody else keeps still finishes; once it is
// released, so are both.
class WaitState::Registration final : public IUpdatable {
 public:
  Registration(StackStateMachinePtr machine, std::shared_ptr<WaitState> state) : machine(std::move(machine)), state(std::move(state)) {}
  void OnUpdate(float gameDeltaTime) override { state->OnUpdate(gameDeltaTime); }

 private:
  StackStateMachinePtr machine;
  std::shared_ptr<WaitState> state;
};

void WaitState::PerformState(const StackStateMachinePtr& stateMachine) {
  auto made = std::make_shared<Registration>(stateMachine, std::static_pointer_cast<WaitState>(shared_from_this()));
  // Stored weakly, as a strong pointer would make the state and its registration keep each other
  // alive.
  registration = made;
  TimeSystemLookup::Require()->AddUpdatable(made, ignoreTimeStop);
}

void WaitState::Unregister() {
  const std::shared_ptr<IUpdatable> made = registration.lock();
  registration.reset();
  // Nothing to remove when the wait has not started or has already left the time system.
  if (!made) return;
  if (const auto system = TimeSystemLookup::Get()) system->RemoveUpdatable(made);
}

void WaitState::OnUpdate(float gameDeltaTime) {
  // A time of 0.05 with deltas of 0.02 gives 0.03, 0.01, then -0.01, and completes on the third
  // update.
  time -= gameDeltaTime;
  if (time > 0) return;
  // Taken before Unregister, which may release the registration's hold on the machine.
  const StackStateMachinePtr machine = StateMachine();
  Unregister();
  if (machine) machine->StateCompleted(*this);
}

void WaitState::InterruptAndComplete(const StackStateMachinePtr& stateMachine) {
  Unregister();
  stateMachine->StateCompleted(*this);
}

void WaitState::Cancel(const StackStateMachinePtr& stateMachine) {
  Unregister();
  stateMachine->StateFailed(*this);
}

void WaitState::CompleteOnStart(const StackStateMachinePtr& stateMachine) { stateMachine->StateCompleted(*this); }

}  // namespace core
