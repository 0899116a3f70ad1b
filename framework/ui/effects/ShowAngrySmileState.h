#pragma once

#include "framework/services/statemachine/InstantState.h"
#include "platform/engine/math/Vector3.h"

namespace core {

// Pops up the effects manager's angry face above the point and completes.
class ShowAngrySmileState final : public InstantState {
 public:
  explicit ShowAngrySmileState(platform::Vector3 target) : target(target) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  platform::Vector3 target;
};

}  // namespace core
