#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/statemachine/InstantState.h"

namespace core {

class EntityBuilder;

// Creates one entity from each blueprint in the current dimension; a missing blueprint is logged
// ("{id} – нет такого EntityBuilder") and the others are still made. The id form looks the blueprints
// up at construction.
class CreateEntitiesWithEntityBuildersState final : public InstantState {
 public:
  explicit CreateEntitiesWithEntityBuildersState(std::vector<std::shared_ptr<const EntityBuilder>> entityBuilders);
  explicit CreateEntitiesWithEntityBuildersState(std::vector<std::string> entityBuildersIds);

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  std::optional<std::vector<std::string>> entityBuildersIds;
  std::vector<std::shared_ptr<const EntityBuilder>> entityBuilders;
};

}  // namespace core
