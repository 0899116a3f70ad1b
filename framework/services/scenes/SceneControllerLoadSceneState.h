#pragma once

#include <memory>

#include "framework/services/scenes/SceneController.h"
#include "framework/services/statemachine/InstantState.h"

namespace core {

// Loads a scene in single mode on the frame loop, then awaits the new scene's processor; completes,
// or fails with "Нет SceneProcessor в сцене" when the loaded scene has none.
class SceneController::LoadSceneState final : public InstantState {
 public:
  LoadSceneState(std::shared_ptr<SceneInfo> sceneInfo, bool forceReload, std::shared_ptr<SceneController> sceneController)
      : sceneInfo(std::move(sceneInfo)), forceReload(forceReload), sceneController(std::move(sceneController)) {}

  void Enter(const StackStateMachinePtr& stateMachine) override;

 private:
  void AwaitProcessor(const StackStateMachinePtr& stateMachine);

  std::shared_ptr<SceneInfo> sceneInfo;
  bool forceReload;
  std::shared_ptr<SceneController> sceneController;
};

}  // namespace core
