#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/engine/scenes/Scene.h"

namespace platform {

// The loaded scenes, the active one (where new objects go) and the scenes that can be loaded.
// Scenes are built by code registered under their names; loads and unloads happen at the start of
// the next frame and then complete their operation.
class SceneManager {
 public:
  // The name of the scene that holds objects kept across scene loads.
  static constexpr const char* PersistentSceneName = "Persistent";

  explicit SceneManager(std::string firstSceneName);
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // How the scene of this name is made: the function adds its objects (SceneObject::Create puts them
  // into the scene being built).
  void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
  bool IsRegistered(const std::string& name) const;

  // Raises ArgumentException for a name that is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Raises ArgumentException when no loaded scene has the name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  std::shared_ptr<Scene> ActiveScene() const { return active_; }
  void SetActiveScene(const std::shared_ptr<Scene>& scene);
  // In load order, the scene of kept objects last when it exists.
  std::vector<std::shared_ptr<Scene>> LoadedScenes() const;
  std::shared_ptr<Scene> GetSceneByName(const std::string& name) const;

  // Moves the object's root into the scene that single loads leave in place.
  void KeepAcrossLoads(const std::shared_ptr<SceneObject>& object);

  // Components on objects active in the loaded scenes, scene by scene, depth first, in component order.
  std::vector<std::shared_ptr<EngineComponent>> ActiveComponents() const;

  // The first component of class T (or interface) on an active object of the loaded scenes, or nothing.
  template <class T>
  std::shared_ptr<T> FindFirstObjectOfType() const {
    for (const auto& scene : LoadedScenes())
      for (const auto& root : scene->RootObjects())
        if (root->ActiveInHierarchy() && !root->IsDestroyed())
          if (auto found = root->template FindInActiveSubtree<T>()) return found;
    return nullptr;
  }

  template <class T>
  std::vector<std::shared_ptr<T>> FindObjectsOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& scene : LoadedScenes())
      for (const auto& root : scene->RootObjects())
        if (root->ActiveInHierarchy() && !root->IsDestroyed()) root->AppendActiveSubtreeComponents(found);
    return found;
  }

  // The engine runs these.
  void ProcessPendingOperations();
  void UnloadAll();

 private:
  struct PendingOperation {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
  };

  std::shared_ptr<Scene> MakeScene(const std::string& name);
  void Load(const PendingOperation& pending);
  void Unload(const std::shared_ptr<Scene>& scene);
  std::shared_ptr<Scene> PersistentScene();

  std::map<std::string, std::function<void(Scene&)>> builders_;
  std::vector<std::shared_ptr<Scene>> scenes_;
  std::shared_ptr<Scene> persistent_;
  std::shared_ptr<Scene> active_;
  std::vector<PendingOperation> pending_;
};

}  // namespace platform
