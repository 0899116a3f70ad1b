#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Instantiates the asset system's template that the scene's input controller holds, initializes the
// new asset system, then completes. Without an input controller or a template it raises: the start
// cannot go on without its assets.
class CreateAssetSystem final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
