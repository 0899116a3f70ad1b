#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace project {

// The turn counter (years completed since the hero was created) and whether an end of turn waits for
// the game event on screen.
class TurnComponent final : public core::Component, public core::IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::TurnComponent;

  TurnComponent() = default;
  explicit TurnComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::int32_t currentTurn = 0;
  bool isAwaitingEventsToEndTurn = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("currentTurn", currentTurn);
    visitor.Field("isAwaitingEventsToEndTurn", isAwaitingEventsToEndTurn);
  }
};

}  // namespace project
