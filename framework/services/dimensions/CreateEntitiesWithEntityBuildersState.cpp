/*
 * Turns a list of builders into entities of the current dimension in one pass. Both constructors
 * fill the same builder list; the id form also keeps the ids, index for index, so that Enter can
 * name a builder that was not found. Completion is reported after the whole list is walked, even
 * when entries were skipped.
 */
#include "framework/services/dimensions/CreateEntitiesWithEntityBuildersState.h"

#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

CreateEntitiesWithEntityBuildersState::CreateEntitiesWithEntityBuildersState(std::vector<std::shared_ptr<const EntityBuilder>> entityBuilders)
    : entityBuilders(std::move(entityBuilders)) {}

CreateEntitiesWithEntityBuildersState::CreateEntitiesWithEntityBuildersState(std::vector<std::string> ids) : entityBuildersIds(std::move(ids)) {
  // Walks the member because ids has been moved from. A null result is pushed too, which keeps
  // entityBuilders[i] matched to id i.
  for (const std::string& id : *entityBuildersIds) entityBuilders.push_back(AssetSystem::GetObject<EntityBuilder>(id));
}

void CreateEntitiesWithEntityBuildersState::Enter(const StackStateMachinePtr& stateMachine) {
  const std::shared_ptr<Dimension>& current = Dimension::Current();
  // Thrown before anything is created, so the machine hears no completion.
  if (!current) throw platform::InvalidOperationException("No current dimension to create entities in");
  for (std::size_t i = 0; i < entityBuilders.size(); ++i) {
    if (!entityBuilders[i]) {
      // Builders handed in directly carry no id to name.
      const std::string id = entityBuildersIds ? (*entityBuildersIds)[i] : std::string();
      platform::Log::Error(id + " – нет такого EntityBuilder");
      continue;
    }
    current->CreateEntity(entityBuilders[i].get());
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace core
