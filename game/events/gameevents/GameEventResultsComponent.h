#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "game/events/effects/GameEffectResult.h"

namespace project {

// The results of an instance's effects, kept to show them. Saved body: one string, the JSON text
// {"results": [{"gameEffect": <the effect: {"ref": id} when shared, else its kind and fields>,
// "targetId": {"guid", "dimension"}, "invokerId": {...}, "result": <payload text>}, ...]}.
class GameEventResultsComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventResultsComponent;

  GameEventResultsComponent() = default;
  explicit GameEventResultsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  // Text that is no such JSON reads as no results; an entry whose effect no longer reads keeps its
  // ids and payload without an effect.
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::vector<std::shared_ptr<GameEffectResult>> results;
};

}  // namespace project
