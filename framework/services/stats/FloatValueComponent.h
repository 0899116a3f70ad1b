/*
 * Defines a component that carries one float, zero until set, and gives it to both the binary form
 * and the JSON visitor.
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

// A plain number beside the stats; saved as one float32.
class FloatValueComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::FloatValueComponent;
  static constexpr std::string_view Category = ComponentCategory::General;

  FloatValueComponent() = default;
  explicit FloatValueComponent(BlankTag) {}

  // Returns the static alias, so the type's identity is the same whether asked of the class or of
  // an instance.
  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // A bare field: assigning it applies no limits and announces no change.
  float floatValue{};

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("floatValue", floatValue); }
};

}  // namespace core
