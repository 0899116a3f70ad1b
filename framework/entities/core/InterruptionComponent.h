/*
 * Carries one word of plain text on an entity and offers constants for the usual words, so that
 * writer and reader of the field can agree on the spelling.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// The word an interruptible state reads from its machine's entity when it is entered.
class InterruptionComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::InterruptionComponent;
  // The words are saved as text, so changing a spelling here would stop it matching records
  // already saved.
  static constexpr std::string_view CompleteImmediately = "CompleteImmediately";
  static constexpr std::string_view Cancel = "Cancel";
  static constexpr std::string_view Pause = "Pause";
  static constexpr std::string_view Resume = "Resume";

  InterruptionComponent() = default;
  explicit InterruptionComponent(BlankTag) {}
  // In the initializer the inner name is the parameter, which hides the field; its text is moved,
  // not copied.
  explicit InterruptionComponent(std::string interruptionContext) : interruptionContext(std::move(interruptionContext)) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::string interruptionContext;
};

}  // namespace core
