/*
 * Holds the running flag on the entity itself, where ExpirationController caches the component and
 * reads and writes the flag through it.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Whether the entity's expiry is running; saved as one bool.
class ExpirationStatusComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ExpirationStatusComponent;

  ExpirationStatusComponent() = default;
  explicit ExpirationStatusComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  // False at first, so a newly added component means an expiry that is not running.
  bool isActive = false;
};

}  // namespace core
