#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/registry/TypeAlias.h"

namespace core {

class Entity;

// The marker on a scene object naming the entity it shows. typeAlias and blueprint are designer data;
// the presenters set and clear the rest when they link and unlink the object.
class SceneObjectId {
 public:
  void SetEntity(const Entity& entity);
  void ClearEntity();

  DimensionName dimensionName = DimensionName::None;
  std::int32_t entityId = 0;
  TypeAlias typeAlias = TypeAlias::None;
  std::string blueprint;
  EntityId eId;
};

}  // namespace core
