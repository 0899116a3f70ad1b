#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/entities/controllers/IEntityController.h"
#include "framework/entities/controllers/IMainController.h"
#include "framework/entities/controllers/ISceneObjectController.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

class Entity;

// One dimension's run-time tables, keyed by guid: each entity's scene object (held weakly), main
// controller and further controllers (at most one per concrete class, in link order). Conflicts are
// written to the error log and refused.
class EntityPresenters {
 public:
  // Refuses a second object with "{0} – уже связан с {1}, пытаемся связать с {2}"; a link whose object the
  // engine destroyed counts as none. A missing or destroyed object raises ArgumentException.
  bool LinkToSceneObject(const Entity& entity, const SceneObjectPtr& sceneObject);
  void UnlinkSceneObject(const Entity& entity);
  // Nothing once the engine destroyed the object.
  SceneObjectPtr GetSceneObject(const Entity& entity) const;

  // Refuses a second main controller with "Уже есть IMainController для сущности {entity}".
  bool LinkMainController(const Entity& entity, const MainControllerPtr& mainController);
  void UnlinkMainController(const Entity& entity);
  MainControllerPtr GetMainController(const Entity& entity) const;
  // In link order.
  std::vector<MainControllerPtr> GetAllMainControllers() const;

  // A main controller goes to LinkMainController. A second controller of one class is refused with
  // "Контроллер типа {class} уже есть на Entity {entity}".
  bool LinkController(const Entity& entity, const EntityControllerPtr& controller);
  // The first listed controller whose alias equals the alias.
  EntityControllerPtr GetExistingController(const Entity& entity, TypeAlias alias) const;
  // The first listed controller that is a T (subclasses match).
  template <class T>
  std::shared_ptr<T> GetExistingController(const Entity& entity) const {
    if (const auto* list = ListOf(entity))
      for (const auto& controller : *list)
        if (auto typed = std::dynamic_pointer_cast<T>(controller)) return typed;
    return nullptr;
  }
  // A copy of the entity's list in link order; nothing while no further controller was ever linked.
  std::optional<std::vector<EntityControllerPtr>> GetAllControllersExceptMain(const Entity& entity) const;
  void UnlinkAllControllersExceptMain(const Entity& entity);
  void UnlinkAllControllersIncludingMain(const Entity& entity);

 private:
  struct LinkedMain {
    std::uint64_t linkOrder;
    MainControllerPtr controller;
  };

  const std::vector<EntityControllerPtr>* ListOf(const Entity& entity) const;

  std::unordered_map<std::int32_t, platform::ObjectHandle<platform::SceneObject>> sceneObjects_;
  std::unordered_map<std::int32_t, LinkedMain> mainControllers_;
  std::map<std::uint64_t, std::int32_t> mainLinkOrder_;
  std::uint64_t nextLinkOrder_ = 0;
  std::unordered_map<std::int32_t, std::vector<EntityControllerPtr>> otherControllers_;
};

}  // namespace core
