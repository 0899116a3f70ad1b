/*
 * Declares a test component with two saved forms that differ: the binary one holds just the float,
 * while field JSON carries both fields. Component::Clone tries the binary form first, so a clone
 * made that way has restrictTest back at None.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// A second test component; only its float is saved.
class AnotherTestComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::AnotherTestComponent;
  static constexpr std::string_view Category = ComponentCategory::Test;
  static constexpr TypeAlias RequiredController = TypeAlias::ModifiersController;
  static constexpr bool JsonComponent = true;

  AnotherTestComponent() = default;
  // Leaves the same state as the default constructor, since both fields have initializers.
  explicit AnotherTestComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // The spelling matches the key in VisitJsonFields; changing that key would stop existing JSON
  // from matching.
  float anotherTestFloatt = 0.0f;
  TypeAlias restrictTest = TypeAlias::None;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("anotherTestFloatt", anotherTestFloatt);
    visitor.Field("restrictTest", restrictTest);
  }
};

}  // namespace core
