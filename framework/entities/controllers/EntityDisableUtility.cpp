/*
 * Disables controllers from a copied list, so one that changes the entity's links meanwhile does
 * not upset the loop. The links go after the last Disable.
 */
#include "framework/entities/controllers/EntityDisableUtility.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"

namespace core {

void EntityDisableUtility::DisableControllersExceptMain(Entity& entity) {
  if (auto controllers = EntityBindingsUtility::GetAllControllersExceptMain(entity)) {
    // Priorities 1, 5, 1 in link order run as 5, the first 1, the second 1; an unstable sort could
    // swap the equal ones.
    std::stable_sort(controllers->begin(), controllers->end(), [](const EntityControllerPtr& a, const EntityControllerPtr& b) {
      return a->GetDisablePriority() > b->GetDisablePriority();
    });
    for (const auto& controller : *controllers) controller->Disable();
  }
  EntityBindingsUtility::UnlinkAllControllersExceptMain(entity);
}

void EntityDisableUtility::DestroyEntity(Entity& entity) {
  DimensionsUtility::RequireDimension(entity)->DestroyEntity(entity);
}

}  // namespace core
