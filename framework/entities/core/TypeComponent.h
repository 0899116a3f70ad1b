/*
 * Stores an entity's type as a single alias, which can be set in code, read from designer data or
 * loaded from a save. One of these has to supply an alias other than None before GetAlias is
 * called.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// The entity's type: the alias that chooses its main controller.
class TypeComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  // Identifies this component class itself, unlike the alias field below, which differs per
  // entity.
  static constexpr TypeAlias Alias = TypeAlias::TypeComponent;
  static constexpr std::string_view Category = ComponentCategory::General;
  static constexpr bool JsonComponent = true;

  TypeComponent() = default;
  explicit TypeComponent(BlankTag) {}
  explicit TypeComponent(TypeAlias alias) : alias(alias) {}

  // Raises ArgumentException "Не задан TypeAlias" while unset.
  TypeAlias GetAlias() const;
  // Passing None returns the component to the unset state.
  void SetAlias(TypeAlias value) { alias = value; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // Reading the field directly skips the check in GetAlias and can give None.
  TypeAlias alias = TypeAlias::None;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("alias", alias); }
};

}  // namespace core
