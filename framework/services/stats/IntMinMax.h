#pragma once

#include <cstdint>

#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

// Obsolete limits record, kept so that old data still reads; nothing uses it beyond its bytes
// (10: each flag before its limit, unlike the stats).
class IntMinMax final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::IntMinMax;

  IntMinMax() = default;
  explicit IntMinMax(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  bool clampMin = false;
  std::int32_t min = 0;
  bool clampMax = false;
  std::int32_t max = 0;
};

}  // namespace core
