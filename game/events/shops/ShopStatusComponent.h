#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace project {

// The item-catalog ids a shop stocks this year; saved with the shop. Saved body: the int32 count,
// then each id as an optional string (presence byte, then the string).
class ShopStatusComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ShopStatusComponent;

  ShopStatusComponent() = default;
  explicit ShopStatusComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::vector<std::string> itemsIdsList;
};

}  // namespace project
