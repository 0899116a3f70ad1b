#pragma once

#include <memory>

#include "framework/foundation/registry/TypeAlias.h"
#include "framework/services/dimensions/DimensionOrCurrent.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Initializes the main controller of the first entity of the type, or of a new entity of it made
// with its controller when there is none; then completes.
class InitOrCreate final : public InstantState {
 public:
  InitOrCreate(TypeAlias typeAlias, std::shared_ptr<Dimension> dimension = nullptr) : dimension(std::move(dimension)), typeAlias(typeAlias) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  DimensionOrCurrent dimension;
  TypeAlias typeAlias;
};

}  // namespace core
