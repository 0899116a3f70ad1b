#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/controllers/IMainController.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/Transform.h"

namespace core {

class InitializedComponent;

// Base of every main controller. Initialize runs the fixed sequence below for a created or a loaded
// entity; Disable shuts the entity's run-time life down once. Subclasses replace the hooks and call the
// base first.
//
// Initialize: recreate recorded controllers and link the scene object and its behaviours;
// PrimeInitialization; Initialize on every further controller linked so far; then, created path:
// OnBeforeCreated, components' OnAfterCreated in alias order, further controllers' OnAfterCreated, own
// OnAfterCreated, first-time flag cleared; or loaded path: the same with the loaded hooks;
// FinishInitialization.
class MainController : public EntityController, public IMainController {
 public:
  // Keeps the entity's initialization record (added when absent) for the controller's whole life.
  // An empty entity raises ArgumentException.
  void SetEntity(const EntityPtr& entity) override;
  // Without an entity, Initialize, Disable and FirstTimeInitialization raise InvalidOperationException.
  void Initialize() override;
  // Runs once: PreDestroy, further controllers by priority, scene object, main controller unlinked.
  // The entity stays in its dimension.
  void Disable() override;
  // The cached scene object; asked of the bindings while the cache is empty or its object is gone.
  SceneObjectPtr SceneObject() override;
  // The scene object's transform and its world position and rotation; without a scene object they
  // raise InvalidOperationException.
  platform::Transform& GetTransform();
  platform::Vector3 Position();
  void SetPosition(platform::Vector3 position);
  platform::Quaternion Rotation();
  void SetRotation(platform::Quaternion rotation);
  // The entity's text.
  std::string ToString() const override;

  bool FirstTimeInitialization() const;
  // Removes the entity from its dimension; for owners of short-lived entities, after Disable.
  void DestroyEntity();

 protected:
  // Hooks, empty here.
  virtual void InitSceneObject() {}
  virtual void PrimeInitialization() {}
  virtual void FinishInitialization() {}
  virtual void OnBeforeCreated() {}
  virtual void OnBeforeLoaded() {}
  virtual void DisableSendMessages();
  // By default hands the object back to the asset system (SceneObjectReleaser), unless it belongs to the scene.
  virtual void ProceedSceneObjectDisabling(const SceneObjectPtr& sceneObject);
  virtual void DisableClearEvents() {}
  virtual void DisableMainController();

  void RunInitializationProcess();
  void PerformInitInstructions();
  void DisableSceneObject();
  // Back to the asset system; destroyed through the engine while there is none.
  static void ReleaseSceneObject(const SceneObjectPtr& sceneObject);
  static void DestroySceneObject(const SceneObjectPtr& sceneObject);

  platform::ObjectHandle<platform::SceneObject> g;
  bool isDisabling = false;
  std::shared_ptr<InitializedComponent> initializedComponent;

 private:
  // Raises InvalidOperationException naming the operation while no entity was set.
  void RequireEntity(std::string_view operation) const;
  void RunCreatedPath(const std::vector<EntityControllerPtr>& controllers);
  void RunLoadedPath(const std::vector<EntityControllerPtr>& controllers);
};

}  // namespace core
