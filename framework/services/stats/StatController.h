#pragma once

#include <memory>

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/core/Entity.h"
#include "framework/services/stats/IStatController.h"
#include "framework/services/stats/StatComponent.h"

namespace core {

// A run-time handle on the stat T of the controller's entity; the stat is added (without the
// after-created call) when the entity lacks it. The alias is each concrete controller's own.
template <class T>
class StatController : public EntityController, public virtual IStatController {
 public:
  void SetEntity(const EntityPtr& entity) override {
    EntityController::SetEntity(entity);
    statComponent = entity ? entity->GetOrAdd<T>() : nullptr;
  }

  TypeAlias StatId() const override { return statComponent->StatId(); }
  TypeAlias StatName() const override { return statComponent->StatName(); }
  std::shared_ptr<StatComponent> BaseStatComponent() const override { return statComponent; }
  const std::shared_ptr<T>& GetStatComponent() const { return statComponent; }

 protected:
  // Changed<T> of the stat on the controller's entity.
  void PublishStatChanged() const {
    if (e && statComponent) EcsReactiveExtensions::PublishChanged(statComponent, *e);
  }

  std::shared_ptr<T> statComponent;
};

}  // namespace core
