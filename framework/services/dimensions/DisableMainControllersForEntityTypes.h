#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

class Dimension;

// Disables the linked main controllers of the entities of each type, last entity first, and with
// destroyEntities removes those entities from the dimension; then completes. Without a dimension it
// only completes.
class DisableMainControllersForEntityTypes final : public InstantState {
 public:
  DisableMainControllersForEntityTypes(std::shared_ptr<Dimension> dimension, bool destroyEntities, std::vector<TypeAlias> typeAliases)
      : dimension(std::move(dimension)), typeAliases(std::move(typeAliases)), destroyEntities(destroyEntities) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  std::shared_ptr<Dimension> dimension;
  std::vector<TypeAlias> typeAliases;
  bool destroyEntities;
};

}  // namespace core
