#pragma once

#include "framework/services/statemachine/InstantState.h"

namespace core {

// Kept for old scenes: every entity creator of the loaded scenes makes its entity, lowest
// creationPriority first; then completes.
class CreateEntitiesFromSceneObjectsState final : public InstantState {
 public:
  void Enter(const StackStateMachinePtr& stateMachine) override;
};

}  // namespace core
