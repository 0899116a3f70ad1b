/*
 * Keeps the links between entities and their scene objects and controllers, all under the entity's
 * guid. A scene object link has two sides, the table entry here and the SceneObjectId marker on
 * the object, and linking and unlinking update both. Main controllers also have two tables that
 * must change together: one finds a controller by guid, the other keeps the guids in link order.
 * Further controllers sit in one list per entity, which appears with the first link and is erased
 * whole.
 */
#include "framework/entities/controllers/EntityPresenters.h"

#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/controllers/SceneObjectId.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/SimpleTypeName.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace core {

namespace {
// The refusal message is built before the new object is checked for null, so null needs a text
// too.
std::string TextOf(const SceneObjectPtr& sceneObject) { return sceneObject ? sceneObject->Name() : "null"; }
}  // namespace

bool EntityPresenters::LinkToSceneObject(const Entity& entity, const SceneObjectPtr& sceneObject) {
  if (const auto linked = sceneObjects_.find(entity.Guid()); linked != sceneObjects_.end()) {
    // Without this an entity whose object the engine destroyed could never be linked again.
    if (const auto present = linked->second.Get()) {
      platform::Log::Error(fmt::format("{} – уже связан с {}, пытаемся связать с {}", entity.ToString(), TextOf(present),
                                       TextOf(sceneObject)));
      return false;
    }
    // The stale entry has to go first, because emplace leaves an existing key untouched.
    sceneObjects_.erase(linked);
  }
  if (!sceneObject || sceneObject->IsDestroyed())
    throw platform::ArgumentException("There is no scene object to link to " + entity.ToString());
  // The marker lets the entity be found from the object; the table entry below serves the opposite
  // direction.
  sceneObject->GetOrAddComponent<SceneObjectId>()->SetEntity(entity);
  sceneObjects_.emplace(entity.Guid(), sceneObject);
  return true;
}

void EntityPresenters::UnlinkSceneObject(const Entity& entity) {
  const auto linked = sceneObjects_.find(entity.Guid());
  if (linked == sceneObjects_.end()) return;
  // A destroyed object gives null here; its marker is then skipped, but the entry is still erased.
  if (const auto sceneObject = linked->second.Get())
    if (const auto marker = sceneObject->GetComponent<SceneObjectId>()) marker->ClearEntity();
  sceneObjects_.erase(linked);
}

SceneObjectPtr EntityPresenters::GetSceneObject(const Entity& entity) const {
  const auto linked = sceneObjects_.find(entity.Guid());
  return linked == sceneObjects_.end() ? nullptr : linked->second.Get();
}

bool EntityPresenters::LinkMainController(const Entity& entity, const MainControllerPtr& mainController) {
  if (mainControllers_.contains(entity.Guid())) {
    platform::Log::Error("Уже есть IMainController для сущности " + entity.ToString());
    return false;
  }
  // Numbers only grow and a refused link uses none. If mains get 0, 1 and 2 and the second is
  // unlinked and linked again, it gets 3 and is now listed last.
  const std::uint64_t order = nextLinkOrder_++;
  mainControllers_.emplace(entity.Guid(), LinkedMain{order, mainController});
  mainLinkOrder_.emplace(order, entity.Guid());
  return true;
}

void EntityPresenters::UnlinkMainController(const Entity& entity) {
  const auto linked = mainControllers_.find(entity.Guid());
  if (linked == mainControllers_.end()) return;
  // The caller may be the controller itself; it must outlive the erase.
  const MainControllerPtr keepAlive = linked->second.controller;
  // Erased while the iterator is still valid, since the order number is read through it.
  mainLinkOrder_.erase(linked->second.linkOrder);
  mainControllers_.erase(linked);
}

MainControllerPtr EntityPresenters::GetMainController(const Entity& entity) const {
  const auto linked = mainControllers_.find(entity.Guid());
  return linked == mainControllers_.end() ? nullptr : linked->second.controller;
}

std::vector<MainControllerPtr> EntityPresenters::GetAllMainControllers() const {
  std::vector<MainControllerPtr> all;
  all.reserve(mainLinkOrder_.size());
  // The lookup with at relies on both main tables holding the same guids and would throw if one
  // had an extra order entry.
  for (const auto& [order, guid] : mainLinkOrder_) all.push_back(mainControllers_.at(guid).controller);
  return all;
}

bool EntityPresenters::LinkController(const Entity& entity, const EntityControllerPtr& controller) {
  // Main controllers never enter the list below, so lookups by alias and the calls named
  // ExceptMain do not see them.
  if (auto main = std::dynamic_pointer_cast<IMainController>(controller)) return LinkMainController(entity, main);
  auto& list = otherControllers_[entity.Guid()];
  if (list.empty()) list.reserve(2);
  const IEntityController& linking = *controller;
  // typeid on a reference to a polymorphic object gives its run-time class, so the match is exact:
  // a controller and one of its subclass can both be linked, but not two of the same class.
  const std::type_info& type = typeid(linking);
  for (const auto& linked : list) {
    const IEntityController& present = *linked;
    if (typeid(present) == type) {
      platform::Log::Error("Контроллер типа " + SimpleTypeName(type) + " уже есть на Entity " + entity.ToString());
      return false;
    }
  }
  list.push_back(controller);
  return true;
}

// The pointer leads into the table and dangles once the entity's list is erased, so it is used
// only within a call.
const std::vector<EntityControllerPtr>* EntityPresenters::ListOf(const Entity& entity) const {
  const auto found = otherControllers_.find(entity.Guid());
  return found == otherControllers_.end() ? nullptr : &found->second;
}

EntityControllerPtr EntityPresenters::GetExistingController(const Entity& entity, TypeAlias alias) const {
  if (const auto* list = ListOf(entity))
    for (const auto& controller : *list)
      if (controller->GetTypeAlias() == alias) return controller;
  return nullptr;
}

std::optional<std::vector<EntityControllerPtr>> EntityPresenters::GetAllControllersExceptMain(const Entity& entity) const {
  // Returned as a copy, so callers can link or unlink while walking it. After the list is erased
  // the answer is nullopt again, not an empty list.
  if (const auto* list = ListOf(entity)) return *list;
  return std::nullopt;
}

void EntityPresenters::UnlinkAllControllersExceptMain(const Entity& entity) { otherControllers_.erase(entity.Guid()); }

// Both steps accept an entity with nothing linked, so repeating the call does no harm. The scene
// object link stays.
void EntityPresenters::UnlinkAllControllersIncludingMain(const Entity& entity) {
  UnlinkAllControllersExceptMain(entity);
  UnlinkMainController(entity);
}

}  // namespace core
