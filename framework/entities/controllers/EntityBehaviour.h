#pragma once

#include <memory>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/IEntityController.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

// A controller that lives as a component on the entity's scene object. Its scene object is the one it
// sits on: the engine owns the object and the object owns its behaviours. Subclasses answer Clone like
// every engine component; a copy shows no entity until it is linked.
class EntityBehaviour : public platform::EngineComponent, public virtual IEntityController {
 public:
  const EntityPtr& GetEntity() const final { return entity_; }
  void SetEntity(const EntityPtr& entity) override { entity_ = entity; }
  void Initialize() override {}
  void OnAfterCreated() override {}
  void OnAfterLoaded() override {}
  int GetDisablePriority() const override { return DisablePriority::EntityBehaviour; }
  void Disable() override {}
  // Nothing once the behaviour or its object is destroyed.
  SceneObjectPtr SceneObject() final;
  std::string ToString() const override;

 protected:
  EntityBehaviour() = default;
  EntityBehaviour(const EntityBehaviour& other) : EngineComponent(other) {}

 private:
  EntityPtr entity_;
};

}  // namespace core
