#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/entities/core/EntityId.h"
#include "framework/entities/references/EntityFilter.h"
#include "framework/entities/references/EntityPickStrategy.h"
#include "framework/entities/references/PickType.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

class Entity;

// A saved recipe for picking an entity relative to a context entity: the context itself, one of its
// references, a fixed id or a designer strategy. Designer data writes "pickType" and "refContext" as
// numbers, "specific", and "strategy" as the asset id of the strategy; a fixed id is no designer datum.
class EntityPick final : public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityPick;

  EntityPick() = default;
  explicit EntityPick(BlankTag) {}

  // The picked entity when it passes the filter (by default: any entity), else nothing. A strategy
  // applies the filter itself. Specific raises NotImplementedException.
  std::shared_ptr<Entity> PickEntity(const std::shared_ptr<Entity>& context, const EntityFilter& filter = nullptr) const;
  bool IsEntityId() const { return pickType == PickType::EntityId; }
  // "[{type} – ...]" by type; a type outside the six raises ArgumentOutOfRangeException.
  std::string ToString() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The int32 type, then only what that type uses; a type outside the six raises
  // ArgumentOutOfRangeException both ways. A strategy is saved by name and found again through
  // EntityPickStrategyLookup; a name without an asset logs and leaves the strategy empty.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  PickType pickType = PickType::None;
  TypeAlias refContext = TypeAlias::None;
  std::optional<std::string> specific;
  EntityId entityId;
  std::shared_ptr<EntityPickStrategy> strategy;

 protected:
  // A strategy is found by its asset id when read, as a loaded one is.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
