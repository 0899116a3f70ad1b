/*
 * Goes through the given types in order, disabling controllers and optionally destroying the
 * entities, and reports completion after the last type.
 */
#include "framework/services/dimensions/DisableMainControllersForEntityTypes.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void DisableMainControllersForEntityTypes::Enter(const StackStateMachinePtr& stateMachine) {
  if (dimension) {
    for (const TypeAlias type : typeAliases) {
      // A copy, walked from the last: destroying takes entities out of the live list.
      const std::vector<EntityPtr> entities = dimension->GetEntitiesByType(type);
      for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        // The controller is disabled while its entity is still in the dimension, before any
        // destroying. An entity without a controller is skipped here but still destroyed when
        // destroyEntities is set.
        if (const MainControllerPtr controller = EntityBindingsUtility::ExistingMainController(**it)) controller->Disable();
        if (destroyEntities) dimension->DestroyEntity(**it);
      }
    }
  }
  stateMachine->StateCompleted(*this);
}

}  // namespace core
