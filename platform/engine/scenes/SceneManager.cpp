/*
 * Keeps the loaded scenes and queues requests to change them. LoadSceneAsync and UnloadSceneAsync
 * check the name and add to pending_; ProcessPendingOperations later carries the requests out in
 * order through Load and Unload, then completes each operation. The scene of kept objects lives in
 * persistent_, outside scenes_, which is why a single load passes it by while LoadedScenes and
 * UnloadAll include it.
 */
#include "platform/engine/scenes/SceneManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Exceptions.h"

namespace platform {

SceneManager::SceneManager(std::string firstSceneName) {
  active_ = MakeScene(firstSceneName);
  scenes_.push_back(active_);
}

// Registering a name again replaces its builder, also for a load already queued, since Load looks
// the builder up when it runs. Names are never removed, so a name accepted by LoadSceneAsync is
// still found there.
void SceneManager::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
  if (name == PersistentSceneName) throw ArgumentException(std::string("The scene name '") + name + "' is reserved");
  builders_[name] = std::move(build);
}

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.contains(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) throw ArgumentException("The scene '" + name + "' is not registered");
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({true, name, mode, operation});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name) || name == PersistentSceneName)
    throw ArgumentException("The scene '" + name + "' is not loaded");
  auto operation = std::make_shared<AsyncOperation>();
  // The mode only fills the field; an unload does not read it.
  pending_.push_back({false, name, LoadSceneMode::Single, operation});
  return operation;
}

void SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
  if (!scene || !scene->IsLoaded() || scene == persistent_)
    throw ArgumentException("Only a loaded scene can be the active one");
  active_ = scene;
}

std::vector<std::shared_ptr<Scene>> SceneManager::LoadedScenes() const {
  std::vector<std::shared_ptr<Scene>> loaded = scenes_;
  if (persistent_) loaded.push_back(persistent_);
  return loaded;
}

// Several additive loads can leave scenes with the same name; the one loaded first is returned.
std::shared_ptr<Scene> SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : LoadedScenes())
    if (scene->Name() == name) return scene;
  return nullptr;
}

void SceneManager::KeepAcrossLoads(const std::shared_ptr<SceneObject>& object) {
  if (!object || object->IsDestroyed() || object->IsTemplate())
    throw ArgumentException("Only an object of a loaded scene can be kept across scene loads");
  // The whole tree moves, not just the object, so parents and siblings are kept too. The local
  // root holds the tree while it belongs to no scene.
  const auto root = object->Root();
  const auto persistent = PersistentScene();
  if (root->GetScene() == persistent) return;
  root->RemoveFromParentOrScene();
  persistent->roots_.push_back(root);
  root->SetSceneOfSubtree(persistent);
}

// The result shares ownership of the components, so a caller can walk it while scenes and objects
// change.
std::vector<std::shared_ptr<EngineComponent>> SceneManager::ActiveComponents() const {
  std::vector<std::shared_ptr<EngineComponent>> found;
  for (const auto& scene : LoadedScenes())
    for (const auto& root : scene->RootObjects()) {
      if (!root->ActiveInHierarchy()) continue;
      root->VisitSubtree(false, [&found](const SceneObject& object) {
        for (const auto& component : object.Components())
          if (!component->IsDestroyed()) found.push_back(component);
      });
    }
  return found;
}

void SceneManager::ProcessPendingOperations() {
  std::vector<PendingOperation> pending;
  // Requests made by builders, destroy hooks or callbacks land in the emptied pending_ and wait
  // for the next call.
  pending.swap(pending_);
  for (const auto& operation : pending) {
    if (operation.load) {
      Load(operation);
    } else if (const auto scene = GetSceneByName(operation.name)) {
      Unload(scene);
    }
    // An unload whose scene an earlier operation has already removed does nothing but still
    // completes, so its callbacks run.
    operation.operation->Complete();
  }
}

void SceneManager::UnloadAll() {
  pending_.clear();
  const auto loaded = LoadedScenes();
  for (const auto& scene : loaded) Unload(scene);
  active_ = nullptr;
}

std::shared_ptr<Scene> SceneManager::MakeScene(const std::string& name) {
  return std::make_shared<Scene>(Scene::ConstructionKey{}, name);
}

void SceneManager::Load(const PendingOperation& pending) {
  if (pending.mode == LoadSceneMode::Single) {
    // A copy, because Unload erases from scenes_ during the loop.
    const auto previous = scenes_;
    for (const auto& scene : previous) Unload(scene);
  }
  const auto scene = MakeScene(pending.name);
  scenes_.push_back(scene);
  // Objects made while the scene is built go into it; an additive load then gives the active scene back.
  const auto previousActive = active_;
  active_ = scene;
  builders_.at(pending.name)(*scene);
  // With A active, an additive load of B makes B active during the build and A again afterwards. B
  // stays active when there was no active scene or the builder's work left A unloaded.
  if (pending.mode == LoadSceneMode::Additive && previousActive && previousActive->IsLoaded()) active_ = previousActive;
}

void SceneManager::Unload(const std::shared_ptr<Scene>& scene) {
  // Stops a second unload of the same scene, including one reached again while its roots are being
  // destroyed.
  if (!scene->loaded_) return;
  // Marked first: what the destroy hooks make in this scene never runs and goes with it.
  scene->loaded_ = false;
  const auto roots = scene->roots_;
  for (const auto& root : roots) root->Destroy();
  scene->roots_.clear();
  std::erase(scenes_, scene);
  if (scene == persistent_) persistent_ = nullptr;
  // The oldest remaining scene takes over, or none when the last one goes; the scene of kept
  // objects is never chosen.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front();
}

std::shared_ptr<Scene> SceneManager::PersistentScene() {
  if (!persistent_) persistent_ = MakeScene(PersistentSceneName);
  return persistent_;
}

}  // namespace platform
