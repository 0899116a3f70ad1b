#pragma once

#include "platform/engine/objects/EngineComponent.h"
#include "platform/tasks/Task.h"

namespace core {

// The scene's loading hook, one per scene: the scene controller awaits it after the scene is loaded.
class SceneProcessor : public platform::EngineComponent {
 public:
  virtual platform::Task ProceedSceneLoading() = 0;
  virtual platform::Task PrepareSceneUnloading() = 0;

  bool SceneLoadingProcessed() const { return sceneLoadingProcessed; }

 protected:
  bool sceneLoadingProcessed = false;
};

}  // namespace core
