/*
 * Holds the price of a purchase as an entity component that is filled from JSON fields or from
 * binary data.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// The price of a purchase; saved as one int32.
class CostComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::CostComponent;
  static constexpr std::string_view Category = ComponentCategory::Purchases;

  CostComponent() = default;
  // A blank component starts at 0, not at the default of 100 below.
  explicit CostComponent(BlankTag) : cost(0) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // A cost of 0 does not make a purchase free: InGamePurchaseController::IsFree tests whether this
  // component exists, not its amount.
  std::int32_t cost = 100;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("cost", cost); }
};

}  // namespace core
