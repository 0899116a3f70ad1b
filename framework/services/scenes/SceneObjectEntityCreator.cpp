/*
 * Makes an entity from the blueprint named by config in the current dimension, then ties it to the
 * scene object that carries this component. Neither entityType nor creationPriority is read here.
 */
#include "framework/services/scenes/SceneObjectEntityCreator.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/SceneObjectLinkComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/scenes/SceneObjectLinkBehaviour.h"
#include "platform/core/Log.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

std::shared_ptr<Entity> SceneObjectEntityCreator::CreateEntity() {
  const auto blueprint = AssetSystem::GetObject<EntityBuilder>(config);
  const auto& current = Dimension::Current();
  // A missing dimension, a missing blueprint and a failed creation all end in null, and so in the
  // same log message below.
  const EntityPtr entity = current && blueprint ? current->CreateEntity(blueprint.get()) : nullptr;
  if (!entity) {
    platform::Log::Error(config + " – нет такого EntityBuilder");
    return nullptr;
  }
  const auto sceneObject = GetSceneObject();
  // The link component is added only if the object has a link behaviour; an object without one is
  // still bound below, but the entity then carries no pair from it.
  if (const auto link = sceneObject ? sceneObject->GetComponent<SceneObjectLinkBehaviour>() : nullptr)
    entity->AddOrReplace(std::make_shared<SceneObjectLinkComponent>(link->typeAlias, link->number));
  if (sceneObject) EntityBindingsUtility::LinkSceneObject(*entity, sceneObject);
  return entity;
}

}  // namespace core
