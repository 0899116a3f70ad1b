#pragma once

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/IEntityController.h"

namespace core {

// Base of controllers that are plain objects made from their alias. Every hook is empty; the scene
// object is asked of the bindings of the entity's dimension on every read.
class EntityController : public virtual IEntityController {
 public:
  const EntityPtr& GetEntity() const final { return e; }
  void SetEntity(const EntityPtr& entity) override { e = entity; }
  // Never called by the framework; subclasses may offer it to set themselves up from an entity.
  virtual void Configure(const EntityPtr&) {}
  void Initialize() override {}
  void OnAfterCreated() override {}
  void OnAfterLoaded() override {}
  int GetDisablePriority() const override { return DisablePriority::Default; }
  void Disable() override {}
  SceneObjectPtr SceneObject() override;
  virtual bool HasSceneObject() { return SceneObject() != nullptr; }
  // The controller's class name.
  std::string ToString() const override;

 protected:
  EntityPtr e;
};

}  // namespace core
