/*
 * Resolves the name on entry rather than at construction, and hands whatever the lookup returns to
 * Dimension::SetCurrent before reporting completion.
 */
#include "framework/services/dimensions/SetCurrentDimension.h"

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/statemachine/IStackStateMachine.h"

namespace core {

void SetCurrentDimension::Enter(const StackStateMachinePtr& stateMachine) {
  Dimension::SetCurrent(DimensionsUtility::GetDimension(dimensionName));
  stateMachine->StateCompleted(*this);
}

}  // namespace core
