/*
 * Carries a text, a number and an alias through both ways of storing a component: the binary form
 * and the named fields of designer data. The two are written separately, so a new field has to be
 * added to each.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// A component the framework's own tests and sample blueprints use.
class TestComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TestComponent;
  static constexpr std::string_view Category = ComponentCategory::Test;

  TestComponent() = default;
  explicit TestComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::string testString;
  std::int32_t testInt = 0;
  TypeAlias refAlias = TypeAlias::None;

 protected:
  // The same calls serve reading and writing. The quoted names are the keys in the data, so
  // renaming one stops existing data from matching it.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("testString", testString);
    visitor.Field("testInt", testInt);
    visitor.Field("refAlias", refAlias);
  }
};

}  // namespace core
