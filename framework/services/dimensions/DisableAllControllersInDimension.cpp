/*
 * Looks the dimension up by name on entry, disables the main controllers its bindings list and
 * then reports completion. When the lookup gives null, nothing is disabled and the state still
 * completes.
 */
#include "framework/services/dimensions/DisableAllControllersInDimension.h"

#include "framework/entities/controllers/EntityBindings.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void DisableAllControllersInDimension::Enter(const StackStateMachinePtr& stateMachine) {
  if (const std::shared_ptr<Dimension> world = DimensionsUtility::GetDimension(dimensionName))
    for (const MainControllerPtr& controller : world->Bindings()->GetAllMainControllers()) controller->Disable();
  stateMachine->StateCompleted(*this);
}

}  // namespace core
