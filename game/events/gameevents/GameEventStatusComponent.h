#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace project {

// Where an event instance stands: its effects applied, finished, and the turn it finished in.
// Saved body: the two flags (a byte each), then the turn (int32).
class GameEventStatusComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventStatusComponent;

  GameEventStatusComponent() = default;
  explicit GameEventStatusComponent(core::BlankTag) : turnOfOccurrence(0) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  bool isPrepared = false;
  bool isOccured = false;
  // -1 until the instance finishes.
  std::int32_t turnOfOccurrence = -1;
};

}  // namespace project
