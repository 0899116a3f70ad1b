/*
 * Asks the current scene controller's register to refresh itself and completes within the same
 * Enter call; a missing controller or register is only logged, so the machine moves on either way.
 */
#include "framework/services/scenes/RefreshSceneObjectLinksState.h"

#include "framework/services/scenes/SceneController.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Log.h"

namespace core {

void RefreshSceneObjectLinksState::Enter(const StackStateMachinePtr& stateMachine) {
  const auto controller = SceneController::Current();
  const auto info = controller ? controller->GetSceneInfoBehaviour() : nullptr;
  if (info)
    info->RefreshSceneObjectLinks();
  else
    platform::Log::Error("No SceneInfoBehaviour in the scene: its scene-object links stay unknown");
  stateMachine->StateCompleted(*this);
}

}  // namespace core
