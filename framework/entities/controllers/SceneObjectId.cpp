#include "framework/entities/controllers/SceneObjectId.h"

#include "framework/entities/core/Entity.h"

namespace core {

void SceneObjectId::SetEntity(const Entity& entity) {
  eId = entity.Id();
  entityId = entity.Guid();
  dimensionName = entity.GetDimensionName();
}

void SceneObjectId::ClearEntity() {
  eId = EntityId();
  entityId = 0;
  dimensionName = DimensionName::None;
}

}  // namespace core
