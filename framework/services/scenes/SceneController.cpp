/*
 * Tracks which scene is current and moves between scenes through a state run by the stack state
 * machine. Initialize publishes the controller in a file-wide weak pointer and installs the finder
 * that scene-object lookups go through; DisableMainController withdraws both. A load goes from
 * Enter to the engine's asynchronous operation, then to a search for the new scene's behaviours,
 * and last to its processor, whose task completes the state. The state works directly on the
 * controller's private fields, so both must be changed together.
 */
#include "framework/services/scenes/SceneController.h"

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/SceneObjectLookup.h"
#include "framework/services/scenes/SceneControllerLoadSceneState.h"
#include "framework/services/statemachine/IStackStateMachine.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Tasks.h"

namespace core {

namespace {

// Weak, so that this global record does not keep a controller alive; Current() gives null once the
// last owner lets go.
std::weak_ptr<SceneController>& CurrentController() {
  static std::weak_ptr<SceneController> current;
  return current;
}

}  // namespace

std::shared_ptr<SceneController> SceneController::Current() { return CurrentController().lock(); }

void SceneController::Initialize() {
  MainController::Initialize();
  const auto active = platform::Engine::Current().Scenes().ActiveScene();
  // Without an active scene the name is empty, but currentScene is still set.
  currentScene = std::make_shared<SceneInfo>(active ? active->Name() : std::string());
  sceneInfoBehaviour = platform::Engine::Current().Scenes().FindFirstObjectOfType<SceneInfoBehaviour>();
  // shared_from_this needs a shared_ptr to own the controller already, so this cannot run from a
  // constructor.
  const auto self = ControllerCast<SceneController>(shared_from_this());
  CurrentController() = self;
  std::weak_ptr<SceneController> weak = self;
  // The finder captures a weak pointer, so it does not extend the controller's life, and it asks
  // for the register at each lookup, so it follows a scene change. A missing controller, register
  // or link gives null.
  SceneObjectLookup::SetFinder([weak](TypeAlias typeAlias, std::int32_t number) -> SceneObjectPtr {
    const auto controller = weak.lock();
    const auto info = controller ? controller->GetSceneInfoBehaviour() : nullptr;
    const auto link = info ? info->FindSceneObject(typeAlias, number) : nullptr;
    return link ? link->GetSceneObject() : nullptr;
  });
}

void SceneController::DisableMainController() {
  MainController::DisableMainController();
  // If another controller has been initialized since, the record and the finder belong to it and
  // must stay.
  if (CurrentController().lock().get() == this) {
    CurrentController().reset();
    SceneObjectLookup::SetFinder(nullptr);
  }
}

StackStatePtr SceneController::LoadScene(std::shared_ptr<SceneInfo> sceneInfo, bool forceReload) {
  if (!sceneInfo) throw platform::ArgumentException("LoadScene needs a scene");
  return std::make_shared<LoadSceneState>(std::move(sceneInfo), forceReload, ControllerCast<SceneController>(shared_from_this()));
}

// With afresh false a live handle is kept and only a dead or empty one is searched for again; with
// true both are replaced, and a behaviour that is not found leaves its handle empty.
void SceneController::FindSceneBehaviours(bool afresh) {
  const auto& scenes = platform::Engine::Current().Scenes();
  if (afresh || !sceneInfoBehaviour.Get()) sceneInfoBehaviour = scenes.FindFirstObjectOfType<SceneInfoBehaviour>();
  if (afresh || !sceneProcessor.Get()) sceneProcessor = scenes.FindFirstObjectOfType<SceneProcessor>();
}

void SceneController::LoadSceneState::Enter(const StackStateMachinePtr& stateMachine) {
  SceneController& controller = *sceneController;
  // Scenes are compared by name, not by SceneInfo instance, so an equal name in a new SceneInfo
  // still skips the load unless it is forced.
  if (!forceReload && controller.currentScene && controller.currentScene->sceneName == sceneInfo->sceneName) {
    controller.FindSceneBehaviours(false);
    // Already loaded and without a hook: nothing to prepare.
    if (!controller.sceneProcessor.Get()) {
      stateMachine->StateCompleted(*this);
      return;
    }
    AwaitProcessor(stateMachine);
    return;
  }
  // The target waits in loadingScene until the load ends; if the load cannot start, currentScene
  // still names the old scene.
  controller.loadingScene = sceneInfo;
  std::shared_ptr<platform::AsyncOperation> loading;
  try {
    loading = platform::Engine::Current().Scenes().LoadSceneAsync(sceneInfo->sceneName, platform::LoadSceneMode::Single);
  } catch (const platform::ArgumentException& error) {
    stateMachine->StateFailed(*this, AppError::Create(AppErrors::Unknown, error.what(), std::current_exception()));
    return;
  }
  // The callback holds the state, and through it the controller, until the load ends.
  auto self = std::static_pointer_cast<LoadSceneState>(shared_from_this());
  platform::Tasks::FromOperation(loading).OnCompleted([self, stateMachine] {
    SceneController& loaded = *self->sceneController;
    loaded.currentScene = loaded.loadingScene;
    // Both behaviours are searched for anew, as the handles were found in the scene that was just
    // replaced.
    loaded.FindSceneBehaviours(true);
    // Unlike a current scene that is not reloaded, a freshly loaded one must have a processor.
    if (!loaded.sceneProcessor.Get()) {
      stateMachine->StateFailed(*self, AppError::Create(AppErrors::Unknown, "Нет SceneProcessor в сцене"));
      return;
    }
    self->AwaitProcessor(stateMachine);
  });
}

// Needs a live sceneProcessor, as the handle is dereferenced unchecked; both callers test it just
// before the call.
void SceneController::LoadSceneState::AwaitProcessor(const StackStateMachinePtr& stateMachine) {
  auto self = std::static_pointer_cast<LoadSceneState>(shared_from_this());
  sceneController->sceneProcessor.Get()->ProceedSceneLoading().OnCompleted([self, stateMachine] { stateMachine->StateCompleted(*self); });
}

}  // namespace core
