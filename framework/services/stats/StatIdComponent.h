/*
 * Holds a single stat alias as a component with two serialized forms, the binary pair and the JSON
 * field visitor. Both carry the same field, so a field added to one has to be added to the other.
 */
#pragma once

#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "platform/core/JsonFields.h"

namespace core {

// Names the stat a modifier acts on, by the stat's alias; saved as a u16 alias.
class StatIdComponent final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::StatIdComponent;
  static constexpr std::string_view Category = ComponentCategory::Modifiers;

  // Leaves statId at None, just as the default constructor does.
  explicit StatIdComponent(BlankTag) {}

  StatIdComponent() = default;
  explicit StatIdComponent(TypeAlias statId) : statId(statId) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // None means that no stat has been named yet.
  TypeAlias statId = TypeAlias::None;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("statId", statId); }
};

}  // namespace core
