/*
 * Copies, fills and clears the marker that ties a scene object to its entity, and exposes only the
 * designer fields to JSON.
 */
#include "framework/entities/controllers/SceneObjectId.h"

#include "framework/entities/core/Entity.h"

namespace core {

std::shared_ptr<platform::EngineComponent> SceneObjectId::Clone() const {
  auto copy = std::make_shared<SceneObjectId>();
  copy->SetEnabled(Enabled());
  copy->typeAlias = typeAlias;
  copy->blueprint = blueprint;
  return copy;
}

void SceneObjectId::SetEntity(const Entity& entity) {
  eId = entity.Id();
  entityId = entity.Guid();
  dimensionName = entity.GetDimensionName();
}

// Leaves typeAlias and blueprint alone, so the marker keeps its designer data after the object is
// unlinked.
void SceneObjectId::ClearEntity() {
  eId = EntityId();
  entityId = 0;
  dimensionName = DimensionName::None;
}

void SceneObjectId::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("typeAlias", typeAlias);
  visitor.Field("blueprint", blueprint);
}

}  // namespace core
