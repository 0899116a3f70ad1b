/*
 * Wraps a callable as a state, so a flow can run a small step without its own class.
 */
#pragma once

#include <functional>

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Runs the action, then completes.
class ActionState final : public InstantState {
 public:
  explicit ActionState(std::function<void()> actions) : actions(std::move(actions)) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  // May be empty.
  std::function<void()> actions;
};

}  // namespace core
