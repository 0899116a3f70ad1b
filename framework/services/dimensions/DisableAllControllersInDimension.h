#pragma once

#include "framework/foundation/registry/DimensionName.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Disables every main controller linked in the live dimension of the name; then completes.
class DisableAllControllersInDimension final : public InstantState {
 public:
  explicit DisableAllControllersInDimension(DimensionName dimensionName) : dimensionName(dimensionName) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  DimensionName dimensionName;
};

}  // namespace core
