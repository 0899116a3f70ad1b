#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Whether a purchase has been bought and applied; saved as two bools. Added at run time.
class PurchaseStatusComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PurchaseStatusComponent;
  PurchaseStatusComponent() = default;
  explicit PurchaseStatusComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool purchased = false;
  bool applied = false;
};

}  // namespace core
