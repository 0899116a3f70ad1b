/*
 * Chooses one controller, from an existing entity or a newly created one, and initializes it
 * before reporting completion. When several entities of the type exist, the first in the returned
 * list is used and the others are left alone.
 */
#include "framework/services/dimensions/InitOrCreate.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Exceptions.h"

namespace core {

void InitOrCreate::Enter(const StackStateMachinePtr& stateMachine) {
  const std::shared_ptr<Dimension>& world = dimension.Get();
  if (!world) throw platform::InvalidOperationException("InitOrCreate has no dimension");
  const std::vector<EntityPtr> entities = world->GetEntitiesByType(typeAlias);
  const MainControllerPtr controller =
      entities.empty() ? ECF::CreateWithNewEntity(typeAlias, world) : EntityBindingsUtility::MainController(*entities.front());
  // A null controller from either path is skipped, and the state still completes.
  if (controller) controller->Initialize();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
