#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"
#include "framework/services/dimensions/DimensionOrCurrent.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Initializes the main controller of every entity of each type, type by type, making and linking the
// controllers that are missing. Strict: a type without entities fails the machine with
// NoEntityWithType ("{type}, {dimension}"); the types before it stay initialized.
class InitMainControllersForEntityTypes final : public InstantState {
 public:
  InitMainControllersForEntityTypes(std::shared_ptr<Dimension> dimension, bool strict, std::vector<TypeAlias> entityTypes)
      : dimension(std::move(dimension)), entityTypes(std::move(entityTypes)), strict(strict) {}
  InitMainControllersForEntityTypes(bool strict, std::vector<TypeAlias> entityTypes)
      : InitMainControllersForEntityTypes(nullptr, strict, std::move(entityTypes)) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  DimensionOrCurrent dimension;
  std::vector<TypeAlias> entityTypes;
  bool strict;
};

}  // namespace core
