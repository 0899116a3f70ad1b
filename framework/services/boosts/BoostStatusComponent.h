/*
 * Keeps a boost's status on its entity, where BoostController reads and changes it and the binary
 * save and load carry it.
 */
#pragma once

#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/boosts/BoostStatus.h"

namespace core {

// Where a boost is in its life; saved as one int32.
class BoostStatusComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::BoostStatusComponent;
  static constexpr std::string_view Category = ComponentCategory::Boosts;
  BoostStatusComponent() = default;
  explicit BoostStatusComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // Change it through BoostController::SetBoostStatus, because a direct write publishes nothing.
  // It stays None until a status is set or loaded.
  BoostStatus boostStatus = BoostStatus::None;
};

}  // namespace core
