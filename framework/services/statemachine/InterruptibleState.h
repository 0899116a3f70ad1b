#pragma once

#include <memory>
#include <string_view>

#include "framework/services/statemachine/IStackState.h"

namespace core {

// A state that works for a while and answers interruptions. Entering reads the interruption context
// on the machine's entity: none or "Resume" performs, "CompleteImmediately" completes on start,
// "Cancel" cancels; any other context is logged and the state waits for a message.
class InterruptibleState : public IStackState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) final;
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) override;

 protected:
  // The state's normal work.
  virtual void PerformState(const StackStateMachinePtr& stateMachine) = 0;
  // "CompleteImmediately" while running.
  virtual void InterruptAndComplete(const StackStateMachinePtr& stateMachine) = 0;
  // "Cancel", while running or at entry.
  virtual void Cancel(const StackStateMachinePtr& stateMachine) = 0;
  // "CompleteImmediately" as the context at entry.
  virtual void CompleteOnStart(const StackStateMachinePtr& stateMachine) = 0;
  // Lets this state finish, then holds the sequence in a PauseState.
  virtual void Pause(const StackStateMachinePtr& stateMachine);
  // Only a PauseState resumes; any other state logs.
  virtual void Resume(const StackStateMachinePtr& stateMachine);

  // The machine of the last entry, while it lives.
  StackStateMachinePtr StateMachine() const { return stateMachine.lock(); }

 private:
  // Weak: the machine owns its states, and a waiting state is kept by what it waits on.
  std::weak_ptr<IStackStateMachine> stateMachine;
};

}  // namespace core
