#pragma once

#include <any>
#include <cstdint>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/serialization/SerializationIntention.h"

namespace core {

// The header record at the head of every stream, and the context every record of it is read with.
class SerializationContext final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SerializationContext;

  SerializationContext() = default;
  explicit SerializationContext(BlankTag) {}
  SerializationContext(SerializationIntention intention, std::int32_t version)
      : serializationIntention(intention), version(version) {}

  // Fresh headers carrying the running version.
  static SerializationContext Clone();
  static SerializationContext File();
  static SerializationContext Custom();
  static SerializationContext Prefs();
  static SerializationContext TextAsset();

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // An in-memory attachment for the savers of one operation; never written.
  void SetAdditionalContext(std::any value) { additionalContext = std::move(value); }
  const std::any& AdditionalContext() const { return additionalContext; }

  SerializationIntention serializationIntention = SerializationIntention::Default;
  std::int32_t version = 0;
  std::any additionalContext;
};

}  // namespace core
