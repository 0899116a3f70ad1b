#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/VersionNumber.h"

namespace core {

// A version recorded in an entity: the application's own, and the one in a save's meta entity.
// Saved as three bytes, major, minor and build.
class VersionComponent final : public Component, public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::VersionComponent;

  VersionComponent() = default;
  explicit VersionComponent(BlankTag) {}
  VersionComponent(std::int32_t major, std::int32_t minor, std::int32_t build) : major(major), minor(minor), build(build) {}

  std::int32_t AppVersion() const { return VersionNumber::Of(major, minor, build); }
  // "major-minor-build", as "1-2-3".
  std::string ToString() const override;

  TypeAlias GetTypeAlias() const override { return Alias; }
  // Each field's low 8 bits.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::int32_t major = 0;
  std::int32_t minor = 0;
  std::int32_t build = 0;
};

}  // namespace core
