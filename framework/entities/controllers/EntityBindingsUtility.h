#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBehaviour.h"
#include "framework/entities/controllers/EntityBindings.h"
#include "framework/entities/controllers/MainControllerOfClass.h"
#include "framework/foundation/registry/TypeUtilities.h"

namespace core {

class Entity;
class EntityId;

// The entry nearly all code uses: each operation acts on the bindings of the entity's own dimension
// (DimensionsUtility); an entity whose dimension has no live one (Test) raises InvalidOperationException.
// Names beginning with Get or Existing never create; GetOrCreate creates and links without
// initializing; GetOrInit also initializes and records. Lookups by alias compare aliases; lookups by
// class accept subclasses, except the GetOr forms, which look up by the class's registered alias and
// raise InvalidCastException when the controller found is not a T.
// Member functions name the entity class core::Entity: one of them is called Entity.
class EntityBindingsUtility {
 public:
  static std::shared_ptr<EntityBindings> BindingsOf(const core::Entity& entity);

  static MainControllerPtr MainController(core::Entity& entity);
  template <class T>
  static std::shared_ptr<T> MainController(core::Entity& entity) {
    return MainControllerOfClass<T>(entity, MainController(entity));
  }
  static MainControllerPtr ExistingMainController(const core::Entity& entity);
  template <class T>
  static std::shared_ptr<T> ExistingMainController(const core::Entity& entity) {
    return ControllerCast<T>(ExistingMainController(entity));
  }

  static EntityControllerPtr GetExistingController(const core::Entity& entity, TypeAlias alias);
  template <class T>
  static std::shared_ptr<T> GetExistingController(const core::Entity& entity) {
    return BindingsOf(entity)->Presenters().GetExistingController<T>(entity);
  }
  // Copies of the entity's further controllers (those that are T), in link order; nothing without a list.
  static std::optional<std::vector<EntityControllerPtr>> GetAllControllersExceptMain(const core::Entity& entity);
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> GetControllersExceptMain(const core::Entity& entity) {
    const auto all = GetAllControllersExceptMain(entity);
    if (!all) return std::nullopt;
    std::vector<std::shared_ptr<T>> matching;
    for (const auto& controller : *all)
      if (auto typed = std::dynamic_pointer_cast<T>(controller)) matching.push_back(std::move(typed));
    return matching;
  }

  static EntityControllerPtr CreateController(core::Entity& entity, TypeAlias alias);
  template <class T>
  static std::shared_ptr<T> CreateController(core::Entity& entity) {
    auto controller = ECF::CreateController<T>(entity);
    LinkController(entity, controller);
    return controller;
  }
  template <class T>
  static std::shared_ptr<T> CreateController(core::Entity& entity, const EntityLogic& source) {
    return ControllerCast<T>(BindingsOf(entity)->CreateController(entity, source));
  }

  static EntityControllerPtr GetOrCreateController(core::Entity& entity, TypeAlias alias);
  template <class T>
  static std::shared_ptr<T> GetOrCreateController(core::Entity& entity) {
    return ControllerCast<T>(GetOrCreateController(entity, TypeUtilities::GetStrictTypeAlias<T>()));
  }
  template <class T>
  static std::shared_ptr<T> GetOrCreateController(core::Entity& entity, const EntityLogic& source) {
    if (auto existing = GetExistingController(entity, TypeUtilities::GetStrictTypeAlias<T>())) return ControllerCast<T>(existing);
    return CreateController<T>(entity, source);
  }

  static bool RegisterBehaviourController(core::Entity& entity, const std::shared_ptr<EntityBehaviour>& behaviour);
  // The behaviour T on the entity's scene object, added when absent, then registered. The entity must
  // have a scene object (InvalidOperationException).
  template <class T>
  static std::shared_ptr<T> CreateBehaviourController(core::Entity& entity) {
    const SceneObjectPtr sceneObject = RequireSceneObject(entity);
    std::shared_ptr<T> behaviour = sceneObject->GetComponent<T>();
    if (!behaviour) behaviour = sceneObject->AddComponent<T>();
    RegisterBehaviourController(entity, behaviour);
    return behaviour;
  }
  template <class T>
  static std::shared_ptr<T> GetOrCreateBehaviourController(core::Entity& entity) {
    if (auto existing = GetExistingController(entity, TypeUtilities::GetStrictTypeAlias<T>())) return ControllerCast<T>(existing);
    return CreateBehaviourController<T>(entity);
  }

  static EntityControllerPtr GetOrInitController(core::Entity& entity, TypeAlias alias);
  template <class T>
  static std::shared_ptr<T> GetOrInitController(core::Entity& entity) {
    return ControllerCast<T>(GetOrInitController(entity, TypeUtilities::GetStrictTypeAlias<T>()));
  }
  template <class T>
  static std::shared_ptr<T> GetOrInitController(core::Entity& entity, TypeAlias alias) {
    return ControllerCast<T>(GetOrInitController(entity, alias));
  }

  static bool LinkSceneObject(const core::Entity& entity, const SceneObjectPtr& sceneObject);
  static bool LinkSceneObject(const SceneObjectPtr& sceneObject, const core::Entity& entity);
  static void UnlinkSceneObject(const core::Entity& entity);
  static SceneObjectPtr SceneObject(const core::Entity& entity);
  static bool LinkMainController(const core::Entity& entity, const MainControllerPtr& controller);
  static void UnlinkMainController(const core::Entity& entity);
  static bool LinkController(const core::Entity& entity, const EntityControllerPtr& controller);
  static void UnlinkAllControllersExceptMain(const core::Entity& entity);
  static void UnlinkAllControllersIncludingMain(const core::Entity& entity);

  // The live entity an id names: nothing when its dimension (Test) or its guid has none. An id of a
  // name without a dimension (None) raises the error of DimensionsUtility::GetDimension.
  static std::shared_ptr<core::Entity> Entity(const EntityId& id);
  // The entity the object's marker names; nothing without a marker or for an unlinked one.
  static std::shared_ptr<core::Entity> Entity(const platform::SceneObject& sceneObject);
  // The entity the marker on the component's object names; nothing for a component without an object.
  static std::shared_ptr<core::Entity> Entity(const platform::EngineComponent& component);
  // Links the object of the current scene that the entity's SceneObjectLinkComponent names. Logs and
  // gives false for "Нет SceneObjectLinkComponent в конфиге {0}" and "Нет объекта в сцене с id = {0} для {1}".
  static bool LinkToExistingSceneObject(core::Entity& entity);

 private:
  static SceneObjectPtr RequireSceneObject(const core::Entity& entity);
};

}  // namespace core
