#pragma once

#include <memory>
#include <string>
#include <vector>

namespace core {

class EntityBehaviour;
class SceneObjectId;

// What the entity framework needs of an engine object that presents an entity. The engine layer
// implements it; the framework holds objects weakly, because the engine may destroy them at any time.
class ISceneObject {
 public:
  virtual ~ISceneObject() = default;

  virtual std::string Name() const = 0;

  // The marker recording which entity the object shows, or nothing.
  virtual std::shared_ptr<SceneObjectId> FindSceneObjectId() const = 0;
  virtual std::shared_ptr<SceneObjectId> GetOrAddSceneObjectId() = 0;

  // Entity behaviours on this object alone.
  virtual std::vector<std::shared_ptr<EntityBehaviour>> GetEntityBehaviours() const = 0;
  // Entity behaviours on this object and its active children, in the engine's order; inactive objects are skipped.
  virtual std::vector<std::shared_ptr<EntityBehaviour>> GetActiveEntityBehavioursInChildren() const = 0;
  // Puts the behaviour on this object; the object tells the behaviour where it sits (EntityBehaviour::AttachTo).
  virtual void AddEntityBehaviour(std::shared_ptr<EntityBehaviour> behaviour) = 0;

  // Hands the object back to the asset system that made it.
  virtual void Release() = 0;
  // Destroys the object through the engine.
  virtual void Destroy() = 0;
};

using SceneObjectPtr = std::shared_ptr<ISceneObject>;

}  // namespace core
