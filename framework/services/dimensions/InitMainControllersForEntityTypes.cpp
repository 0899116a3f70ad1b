/*
 * Resolves its dimension through DimensionOrCurrent, then initializes the main controllers type by
 * type. An Enter reports either StateCompleted or StateFailed, not both.
 */
#include "framework/services/dimensions/InitMainControllersForEntityTypes.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/DimensionNameText.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Exceptions.h"

namespace core {

void InitMainControllersForEntityTypes::Enter(const StackStateMachinePtr& stateMachine) {
  const std::shared_ptr<Dimension>& world = dimension.Get();
  if (!world) throw platform::InvalidOperationException("InitMainControllersForEntityTypes has no dimension");
  for (const TypeAlias type : entityTypes) {
    // A copy: initializing may add entities of the same type.
    const std::vector<EntityPtr> entities = world->GetEntitiesByType(type);
    if (entities.empty()) {
      // With types A, B, C and no entity of B, the lenient form initializes A and C and completes;
      // the strict form initializes A, fails at B and does not reach C.
      if (!strict) continue;
      stateMachine->StateFailed(*this, AppError::NoEntityWithType(core::ToString(type), core::ToString(world->GetDimensionName())));
      // Leaving here keeps StateCompleted from following the failure.
      return;
    }
    for (const EntityPtr& entity : entities)
      if (const MainControllerPtr controller = EntityBindingsUtility::MainController(*entity)) controller->Initialize();
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace core
