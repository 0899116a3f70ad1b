#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/entities/core/EntityId.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {
class Entity;
}

namespace project {

// The hero's record of the characters it slept with and of those it cheated on, each once, in the
// order they were added.
class SexComponent final : public core::Component, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SexComponent;
  SexComponent() = default;
  explicit SexComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void HaveSexWith(const core::Entity& partner);
  bool HasSexWith(const core::Entity& partner) const;
  void AdultereTo(const core::Entity& cheatedOn);
  bool IsAdultered(const core::Entity& cheatedOn) const;
  // The recorded entities that still exist, in order.
  std::vector<std::shared_ptr<core::Entity>> Partners() const;
  std::vector<std::shared_ptr<core::Entity>> Adultereds() const;

  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::vector<core::EntityId> partners;
  std::vector<core::EntityId> adultereds;
};

}  // namespace project
