#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/entities/controllers/EntityPresenters.h"

namespace core {

class Entity;
class EntityBehaviour;
class EntityLogic;

// A dimension's bindings: its presenters with the get-or-create logic over them. Starts empty with its
// dimension and is never saved. The forms taking a class are on EntityBindingsUtility.
class EntityBindings {
 public:
  EntityPresenters& Presenters() { return presenters; }
  const EntityPresenters& Presenters() const { return presenters; }

  // The linked main controller, else one made by the factory and linked; not initialized.
  MainControllerPtr MainController(Entity& entity);
  MainControllerPtr ExistingMainController(const Entity& entity) const { return presenters.GetMainController(entity); }
  EntityControllerPtr GetExistingController(const Entity& entity, TypeAlias alias) const {
    return presenters.GetExistingController(entity, alias);
  }
  std::optional<std::vector<EntityControllerPtr>> GetAllControllersExceptMain(const Entity& entity) const {
    return presenters.GetAllControllersExceptMain(entity);
  }

  // Made by the factory, then linked.
  EntityControllerPtr CreateController(Entity& entity, TypeAlias alias);
  std::shared_ptr<EntityLogic> CreateController(Entity& entity, const EntityLogic& source);
  EntityControllerPtr GetOrCreateController(Entity& entity, TypeAlias alias);
  bool RegisterBehaviourController(Entity& entity, const std::shared_ptr<EntityBehaviour>& behaviour);

  // The linked controller, else one made, linked, initialized at once and recorded in the entity's
  // InitializedComponent, so that a loaded entity gets it back.
  EntityControllerPtr GetOrInitController(Entity& entity, TypeAlias alias);
  EntityControllerPtr InitController(Entity& entity, TypeAlias alias);

  bool LinkSceneObject(const Entity& entity, const SceneObjectPtr& sceneObject) {
    return presenters.LinkToSceneObject(entity, sceneObject);
  }
  bool LinkSceneObject(const SceneObjectPtr& sceneObject, const Entity& entity) { return LinkSceneObject(entity, sceneObject); }
  void UnlinkSceneObject(const Entity& entity) { presenters.UnlinkSceneObject(entity); }
  SceneObjectPtr SceneObject(const Entity& entity) const { return presenters.GetSceneObject(entity); }
  bool LinkMainController(const Entity& entity, const MainControllerPtr& controller) {
    return presenters.LinkMainController(entity, controller);
  }
  void UnlinkMainController(const Entity& entity) { presenters.UnlinkMainController(entity); }
  bool LinkController(const Entity& entity, const EntityControllerPtr& controller) {
    return presenters.LinkController(entity, controller);
  }
  void UnlinkAllControllersExceptMain(const Entity& entity) { presenters.UnlinkAllControllersExceptMain(entity); }
  void UnlinkAllControllersIncludingMain(const Entity& entity) { presenters.UnlinkAllControllersIncludingMain(entity); }
  std::vector<MainControllerPtr> GetAllMainControllers() const { return presenters.GetAllMainControllers(); }

 private:
  EntityPresenters presenters;
};

}  // namespace core
