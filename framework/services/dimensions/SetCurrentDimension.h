#pragma once

#include "framework/foundation/registry/DimensionName.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Makes the live dimension of the name current, then completes.
class SetCurrentDimension final : public InstantState {
 public:
  explicit SetCurrentDimension(DimensionName dimensionName) : dimensionName(dimensionName) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  DimensionName dimensionName;
};

}  // namespace core
