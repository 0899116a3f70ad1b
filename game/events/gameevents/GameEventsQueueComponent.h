#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace project {

// The instances waiting to be shown, by entity id; element 0 is the current one. Saved with the
// game-event manager's entity: the count, then each id as its tagged record.
class GameEventsQueueComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventsQueueComponent;

  GameEventsQueueComponent() = default;
  explicit GameEventsQueueComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  // Replaces the list with the one read.
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::vector<core::EntityId> queue;
};

}  // namespace project
