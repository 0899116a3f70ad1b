/*
 * Turns the template held by the scene's input controller into a live asset system. A missing
 * controller, template or component raises before completion is reported, so the flow does not
 * move on without assets.
 */
#include "framework/services/startup/CreateAssetSystem.h"

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"

namespace core {

void CreateAssetSystem::Enter(const StackStateMachinePtr& stateMachine) {
  const auto input = platform::Engine::Current().Scenes().FindFirstObjectOfType<InputController>();
  if (!input || !input->assetSystemTemp)
    throw platform::InvalidOperationException("No input controller with the asset system's template in the scene");
  const auto instance = platform::SceneObject::Instantiate(*input->assetSystemTemp);
  instance->SetActive(true);
  const auto system = instance->GetComponent<AssetSystem>();
  if (!system) throw platform::InvalidOperationException("The asset system's template carries no AssetSystem");
  system->Initialize();
  // Reported only after Initialize has returned, since the next state may need the asset system.
  stateMachine->StateCompleted(*this);
}

}  // namespace core
