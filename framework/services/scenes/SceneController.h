#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/scenes/SceneInfo.h"
#include "framework/services/scenes/SceneInfoBehaviour.h"
#include "framework/services/scenes/SceneProcessor.h"
#include "framework/services/statemachine/IStackState.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

// The application's controller of engine scenes: it records the current scene, finds the scene's
// register of links and its loading hook, and loads other scenes as a stack state. While it lives it
// is the one the scene-object links are found through.
class SceneController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SceneController;
  class LoadSceneState;

  SceneController() = default;
  explicit SceneController(BlankTag) {}

  // The application's scene controller, while it lives.
  static std::shared_ptr<SceneController> Current();

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The base initialization; then the active scene becomes the current one and its register is found.
  void Initialize() override;
  // A state that loads the scene (or, when it is the current one and not forced, only runs its hook).
  StackStatePtr LoadScene(std::shared_ptr<SceneInfo> sceneInfo, bool forceReload);

  std::shared_ptr<SceneInfoBehaviour> GetSceneInfoBehaviour() const { return sceneInfoBehaviour.Get(); }
  void SetSceneInfoBehaviour(const std::shared_ptr<SceneInfoBehaviour>& behaviour) { sceneInfoBehaviour = behaviour; }
  const std::shared_ptr<SceneInfo>& CurrentScene() const { return currentScene; }
  void SetCurrentScene(std::shared_ptr<SceneInfo> scene) { currentScene = std::move(scene); }

 protected:
  void DisableMainController() override;

 private:
  void FindSceneBehaviours(bool afresh);

  platform::ObjectHandle<SceneInfoBehaviour> sceneInfoBehaviour;
  platform::ObjectHandle<SceneProcessor> sceneProcessor;
  std::shared_ptr<SceneInfo> currentScene;
  std::shared_ptr<SceneInfo> loadingScene;
};

}  // namespace core
