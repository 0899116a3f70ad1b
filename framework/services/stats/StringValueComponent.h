/*
 * Carries one string as a component, for use wherever a text has to be kept on an entity. The
 * binary pair and the JSON visitor each handle that same string, so a further field would need a
 * place in both.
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

// A plain text beside the stats; saved as one length-prefixed string.
class StringValueComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::StringValueComponent;
  static constexpr std::string_view Category = ComponentCategory::General;

  StringValueComponent() = default;
  // Does the same as the default constructor: the text starts empty.
  explicit StringValueComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::string stringValue{};

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("stringValue", stringValue); }
};

}  // namespace core
