#pragma once

#include <memory>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/IEntityController.h"

namespace core {

// A controller kept as a designer data asset; each entity gets its own copy (ECF::CreateController).
class EntityLogic : public virtual IEntityController {
 public:
  const EntityPtr& GetEntity() const final { return e; }
  void SetEntity(const EntityPtr& entity) override { e = entity; }
  void Initialize() override {}
  void OnAfterCreated() final {}
  void OnAfterLoaded() final {}
  int GetDisablePriority() const final { return DisablePriority::EntityLogic; }
  void Disable() override {}
  SceneObjectPtr SceneObject() final;
  std::string ToString() const override;
  // Logic assets are not configured from an entity: always raises NotImplementedException.
  [[noreturn]] void Configure(const EntityPtr& entity);

  // An independent copy of this asset for one entity, as the engine copies a data asset.
  virtual std::shared_ptr<EntityLogic> Instantiate() const = 0;

 protected:
  EntityPtr e;
};

}  // namespace core
