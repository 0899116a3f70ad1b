#pragma once

#include <memory>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/IEntityController.h"

namespace core {

// A controller that lives as a component on the entity's scene object. Its scene object is the one it
// sits on, held weakly: the engine owns the object and the object owns its behaviours.
class EntityBehaviour : public virtual IEntityController {
 public:
  const EntityPtr& GetEntity() const final { return entity_; }
  void SetEntity(const EntityPtr& entity) override { entity_ = entity; }
  void Initialize() override {}
  void OnAfterCreated() override {}
  void OnAfterLoaded() override {}
  int GetDisablePriority() const override { return DisablePriority::EntityBehaviour; }
  void Disable() override {}
  SceneObjectPtr SceneObject() final { return host_.lock(); }
  std::string ToString() const override;

  // Called by the scene object that the behaviour is put on.
  void AttachTo(std::weak_ptr<ISceneObject> host) { host_ = std::move(host); }

 private:
  EntityPtr entity_;
  std::weak_ptr<ISceneObject> host_;
};

}  // namespace core
