#pragma once

#include <memory>
#include <string>

#include "framework/entities/controllers/ISceneObjectController.h"
#include "framework/foundation/registry/ITypeAlias.h"

namespace core {

class Entity;
using EntityPtr = std::shared_ptr<Entity>;

// Run-time behaviour attached to an entity; never saved. Controllers are shared objects: the bindings of
// the entity's dimension hold them, everything else keeps weak handles. A controller holds its entity.
// Behaviours are engine components, which already know their own shared handle, so only the main
// controller adds enable_shared_from_this (IMainController).
// The alias is the controller class's own; the factory makes controllers from it through the registry.
class IEntityController : public ISceneObjectController, public virtual ITypeAlias {
 public:
  // Spelled GetEntity because a member cannot share the name of the Entity class it returns.
  virtual const EntityPtr& GetEntity() const = 0;
  virtual void SetEntity(const EntityPtr& entity) = 0;
  virtual void Initialize() = 0;
  virtual void OnAfterCreated() = 0;
  virtual void OnAfterLoaded() = 0;
  virtual int GetDisablePriority() const = 0;
  virtual void Disable() = 0;
  virtual std::string ToString() const = 0;
};

using EntityControllerPtr = std::shared_ptr<IEntityController>;

}  // namespace core
