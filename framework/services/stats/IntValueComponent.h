/*
 * Defines a component that carries one whole number, zero until set, and gives it to both the
 * binary form and the JSON visitor.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// A plain whole number beside the stats, for instance the amount a signal carries; saved as one int32.
class IntValueComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::IntValueComponent;
  static constexpr std::string_view Category = ComponentCategory::General;

  IntValueComponent() = default;
  explicit IntValueComponent(BlankTag) {}

  // Returns the static alias, so the type's identity is the same whether asked of the class or of
  // an instance.
  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // A bare field: assigning it applies no limits and announces no change.
  std::int32_t intValue{};

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("intValue", intValue); }
};

}  // namespace core
