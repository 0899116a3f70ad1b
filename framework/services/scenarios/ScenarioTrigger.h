#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "framework/services/scenarios/ScenarioStep.h"

namespace core {

// What starts a scenario: enabled with the scenario's entity, it calls InvokeOnTrigger when its
// condition holds. Placed among the steps it is a wait: entering enables it with the machine's
// entity, firing completes the state, "CompleteImmediately" and "Cancel" cancel it and fail the state.
class ScenarioTrigger : public ScenarioStep {
 public:
  using ListenerId = int;

  void Enter(const StackStateMachinePtr& stateMachine) override;
  void HandleMessage(const StackStateMachinePtr& stateMachine, std::string_view context) override;

  // Starts watching; a trigger may fire inside.
  virtual void Enable(const EntityPtr& activator) = 0;
  // Stops watching: releases its timer or subscription.
  virtual void Cancel() {}

  ListenerId AddOnTrigger(std::function<void()> listener);
  void RemoveOnTrigger(ListenerId id);

 protected:
  ScenarioTrigger() = default;
  // Settings only: the copy has no machine and no listeners.
  ScenarioTrigger(const ScenarioTrigger& other) : ScenarioStep(other) {}

  // The condition holds: completes the state when run as a step, then tells the listeners.
  void InvokeOnTrigger();

 private:
  std::weak_ptr<IStackStateMachine> stackStateMachine;
  std::vector<std::pair<ListenerId, std::function<void()>>> onTrigger;
  ListenerId nextListenerId = 1;
};

}  // namespace core
