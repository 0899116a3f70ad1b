#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/registry/TypeAlias.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/objects/EngineComponent.h"

namespace core {

class Entity;

// The marker component on a scene object naming the entity it shows. typeAlias and blueprint are
// designer data (field JSON "typeAlias", "blueprint"); the presenters set and clear the rest when they
// link and unlink the object.
class SceneObjectId final : public platform::EngineComponent, public platform::JsonFields {
 public:
  SceneObjectId() = default;

  // A copy of an object shows no entity yet: only the designer data is copied.
  std::shared_ptr<platform::EngineComponent> Clone() const override;

  void SetEntity(const Entity& entity);
  void ClearEntity();

  DimensionName dimensionName = DimensionName::None;
  std::int32_t entityId = 0;
  TypeAlias typeAlias = TypeAlias::None;
  std::string blueprint;
  EntityId eId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
