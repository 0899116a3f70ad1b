#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/foundation/registry/DimensionName.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Entity;

// The persistent pointer to an entity: its guid within a dimension. The default value points at nothing.
class EntityId final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntityId;

  EntityId() = default;
  explicit EntityId(BlankTag) {}
  EntityId(std::int32_t guid, DimensionName dimensionName) : guid(guid), dimensionName(dimensionName) {}
  explicit EntityId(const Entity& entity);

  bool IsEmpty() const { return guid == 0 && dimensionName == DimensionName::None; }

  bool Equals(const EntityId& other) const { return guid == other.guid && dimensionName == other.dimensionName; }
  bool operator==(const EntityId& other) const { return Equals(other); }
  // guid + (low byte of the dimension) * 1,000,000, wrapping as a signed 32-bit number.
  std::int32_t GetHashCode() const;
  std::string ToString() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::int32_t guid = 0;
  DimensionName dimensionName = DimensionName::None;
};

}  // namespace core

template <>
struct std::hash<core::EntityId> {
  std::size_t operator()(const core::EntityId& id) const noexcept { return static_cast<std::size_t>(id.GetHashCode()); }
};
